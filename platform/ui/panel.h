// A widget with children, controllers and transitions: what a layout calls a component. The generated classes derive
// from it, or from its buttons and progress bars.
#pragma once

#include "platform/ui/controller.h"
#include "platform/ui/transition.h"
#include "platform/ui/widget.h"

namespace platform::ui {

class Panel : public Widget {
public:
    // Later children are drawn over earlier ones. A child keeps its `Position` when it changes parent.
    template <std::derived_from<Widget> T>
    T& AddChild(Owned<T> child) {
        return AddChildAt(std::move(child), ChildCount());
    }
    template <std::derived_from<Widget> T>
    T& AddChildAt(Owned<T> child, int index) {
        return static_cast<T&>(Insert(std::move(child), index));
    }
    // Takes a widget from its present parent, which may be this one. An index past the end means last.
    void AddChild(Widget& child) { AddChildAt(child, ChildCount()); }
    void AddChildAt(Widget& child, int index);

    const std::vector<Owned<Widget>>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Widget& ChildAt(int index) const;
    // -1 when it is not a child.
    int IndexOf(const Widget& child) const;

    // `Find...` gives null on a miss and `Get...` throws. Names are looked for among the children and the fields,
    // then inside groups and unnamed children. A path is names joined by '/'; in a list a number names a cell.
    virtual Widget* FindChild(std::string_view childName) const;
    Widget* FindPath(std::string_view path) const;
    Widget& GetChild(std::string_view childName) const;
    Controller* FindController(std::string_view controllerName) const;
    Controller& GetController(std::string_view controllerName) const;
    Controller& ControllerAt(int index) const;
    Transition* FindTransition(std::string_view transitionName) const;
    Transition& GetTransition(std::string_view transitionName) const;
    Transition& TransitionAt(int index) const;

    Controller& AddController(Owned<Controller> controller);
    Transition& AddTransition(Owned<Transition> transition);

    // The text of the child named "title".
    const std::string& Text() const override;
    void SetText(std::string_view text) override;
    const std::string& Title() const { return Text(); }
    void SetTitle(std::string_view title) { SetText(title); }

    bool clipsChildren = false;

protected:
    // The construction hook: runs once, when the children, controllers and transitions have been built.
    virtual void BindFields() {}

    // A position counts the members of that sort which the layout gives a `name`. One of another kind is a
    // `CastError`; one that is missing or has another name means that the bindings are stale.
    template <class T>
    void BindChild(Handle<T>& field, int position, std::string_view fieldName) const {
        Widget& child = FieldChild(position, fieldName);
        field = Cast<T>(child);
        CheckFieldName(child.name, fieldName);
    }
    void BindController(Handle<Controller>& field, int position, std::string_view fieldName) const;
    void BindTransition(Handle<Transition>& field, int position, std::string_view fieldName) const;

    // A child came, went, changed size or was shown or hidden.
    virtual void OnChildChanged() {}
    void OnResized() override;
    void OnAppear() override;
    void OnDispose() override;
    void DrawContent(Canvas& canvas, const Affine& transform, const Paint& paint) override;
    Widget* HitContent(Vec2 inBox) override;

private:
    friend class Builder;
    friend class Widget;

    struct Fields {
        std::vector<Handle<Widget>> children;
        std::vector<Handle<Controller>> controllers;
        std::vector<Handle<Transition>> transitions;
    };

    Widget& Insert(Owned<Widget> child, int index);
    Widget& Attach(Owned<Widget> child, int index);
    Owned<Widget> Detach(Widget& child);
    Widget& FieldChild(int position, std::string_view fieldName) const;
    void CheckFieldName(std::string_view actual, std::string_view fieldName) const;

    std::vector<Owned<Widget>> children_;
    std::vector<Owned<Controller>> controllers_;
    std::vector<Owned<Transition>> transitions_;
    Fields fields_;
};

}  // namespace platform::ui
