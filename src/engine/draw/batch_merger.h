#pragma once

#include <vector>

#include "engine/draw/canvas.h"

namespace engine {

// Saves draw calls without changing the picture: a batch joins an earlier one of its texture when it overlaps nothing
// that is drawn between them. So a row of buttons takes two calls, one for the pictures and one for the captions.
class BatchMerger {
  public:
    // The result holds until the next call.
    const Mesh& Merge(const Mesh& mesh);

  private:
    struct Placed {
        Rect bounds;
        size_t target;  // The batch of the result that takes it.
    };

    void Place(const Mesh& mesh, const Mesh::Batch& batch);
    void Fill(const Mesh& mesh, size_t target);

    std::vector<Placed> placed;
    Mesh merged;
};

}  // namespace engine
