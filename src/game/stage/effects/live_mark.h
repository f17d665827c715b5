#pragma once

namespace frizo {

// An object's place in the count of running effects of one kind, which the game flow polls. It gives the place up when
// it is destroyed, so a scene that is torn down in mid-effect leaves nothing counted for the next stage.
template <class Kind>
class LiveMark {
  public:
    LiveMark() = default;
    LiveMark(const LiveMark&) = delete;
    LiveMark& operator=(const LiveMark&) = delete;
    ~LiveMark() { Set(false); }

    static int Count() { return count; }

    void Set(bool nowLive) {
        count += static_cast<int>(nowLive) - static_cast<int>(live);
        live = nowLive;
    }

  private:
    static inline int count = 0;
    bool live = false;
};

}  // namespace frizo
