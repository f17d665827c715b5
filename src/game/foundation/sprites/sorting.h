#pragma once

#include "engine/draw/sorting_layer.h"
#include "game/foundation/prelude.h"

namespace engine {
class Widget;
}

namespace frizo {

// Gives the drawable on its node a sorting layer and order, once.
class SortingLayer2D : public Component {
  public:
    static void Describe(Schema<SortingLayer2D>& schema);

    void Awake() override;

  private:
    SortingLayer layerName;
    int sortingOrder = 0;
};

// Puts an object and its direct children just in front of a widget, and hides it until that widget is shown.
class uSetRenderQ_Relative : public Component {
  public:
    static void Describe(Schema<uSetRenderQ_Relative>& schema);

    void Init();
    void Init(Handle<Node> rendererObj);
    void Init(Handle<Widget> widget);
    void UpdateRenderQ();
    int ResultRenderQ() const { return resultRenderQ_; }

    void Start() override;

  private:
    bool IsWidgetShown() const;
    Routine FollowWidget();

    Handle<Widget> targetWidget;
    Handle<Node> rendererObject_;
    int relativeRenderQ_ = 1;
    int resultRenderQ_ = 1;
    bool initOnStart_ = true;
};

}  // namespace frizo
