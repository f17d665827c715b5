#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/foundation/prelude.h"

namespace frizo {

// One authored call: a handler of the components on the node `component`, or else "SetActive" of `gameObject`.
struct ExecuteFuctionData {
    static void Describe(Schema<ExecuteFuctionData>& schema);

    Handle<Node> gameObject;
    Handle<Node> component;
    std::string functionName;
    std::string parameterTypeName;  // "int", "float", "bool", "string", or empty for none.
    int intParameter = 0;
    float floatParameter = 0;
    bool boolParameter = false;
    std::string stringParameter;

    // As a handler takes it; absent for any other type.
    std::optional<std::string> Argument() const;
};

// A list of calls for a button or a clip to set off. Unless `startActive` is set it ignores them in its first frame.
class ExecuteFunction : public Component {
  public:
    static void Describe(Schema<ExecuteFunction>& schema);

    bool active = false;

    void ExcuteAll();
    void Execute(int index);

    void Start() override;

  private:
    Routine ActivateAfterFrame();

    std::vector<ExecuteFuctionData> fuctionDataList;
    bool startActive = false;
};

}  // namespace frizo
