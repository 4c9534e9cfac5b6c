/*
 * Holds a widget's children, controllers and transitions, finds them by name or position, and
 * passes resizing, appearing, disposal, drawing and touches on to the children. Insert and
 * AddChildAt both go through Attach, which keeps the child's position and reports the change;
 * Detach is its reverse and hands the ownership back. The Bind methods reach a member through
 * fields_ by position and then check its name.
 */
#include "platform/ui/panel.h"

#include "platform/base/error.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/render/canvas.h"
#include "platform/ui/widgets/group.h"

namespace platform::ui {
namespace {

constexpr std::string_view kTitle = "title";

template <class Pointer>
auto& MemberAt(const Panel& panel, const std::vector<Pointer>& members, int index, std::string_view sort) {
    if (index < 0 || index >= std::ssize(members)) {
        throw Error(Format("'{0}' has no {1} at position {2}", panel.name, sort, index));
    }
    return *members[index];
}

template <class T>
T* FindNamed(const std::vector<Owned<T>>& members, std::string_view name) {
    const auto found = std::ranges::find(
        members, name, [](const Owned<T>& member) -> auto& { return member->Name(); });
    return found == members.end() ? nullptr : found->get();
}

template <class T>
T& Required(const Panel& panel, T* member, std::string_view sort, std::string_view name) {
    if (!member) throw Error(Format("'{0}' has no {1} named '{2}'", panel.name, sort, name));
    return *member;
}

}  // namespace

Widget& Panel::Insert(Owned<Widget> child, int index) {
    Widget& added = Attach(std::move(child), index);
    // Asked after Attach, since whether the child shows depends on the panels above it.
    if (added.IsShownOnStage()) added.OnAppear();
    return added;
}

void Panel::AddChildAt(Widget& child, int index) {
    // The parent owns its children, so a widget without one has no owner to be moved from.
    if (!child.parent_) throw Error(Format("'{0}' has no parent to be taken from", child.name));
    if (IsWithin(child)) throw Error(Format("'{0}' cannot be put inside itself", child.name));
    // Noted before the move, so that a widget going from one shown place to another does not
    // appear a second time.
    const bool wasShown = child.IsShownOnStage();
    // The index counts the list after the removal. With A, B, C in this panel, moving A to 2 first
    // leaves B, C and then gives B, C, A.
    Attach(child.RemoveFromParent(), index);
    if (!wasShown && child.IsShownOnStage()) child.OnAppear();
}

Widget& Panel::Attach(Owned<Widget> owned, int index) {
    Widget& child = *owned;
    // Read before the parent changes and set again after Refit, so that neither moves the child.
    // Refit comes after parent_ is set, as lengths can be shares of the parent's.
    const Vec2 position = child.Position();
    children_.insert(children_.begin() + std::clamp(index, 0, ChildCount()), std::move(owned));
    child.parent_ = this;
    child.Refit();
    child.SetPosition(position);
    OnChildChanged();
    return child;
}

// The child must be one of children_: for a stranger IndexOf gives -1, and the place would lie
// before the list.
Owned<Widget> Panel::Detach(Widget& child) {
    const Vec2 position = child.Position();
    const auto place = children_.begin() + IndexOf(child);
    // Moved out first, so that erase destroys an empty pointer and not the child.
    Owned<Widget> owned = std::move(*place);
    children_.erase(place);
    child.parent_ = nullptr;
    child.slot_ = Vec2(0);
    child.SetPosition(position);
    OnChildChanged();
    return owned;
}

Widget& Panel::ChildAt(int index) const { return MemberAt(*this, children_, index, "child"); }

int Panel::IndexOf(const Widget& child) const {
    const auto found = std::ranges::find(children_, &child, &Owned<Widget>::get);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

Widget* Panel::FindChild(std::string_view childName) const {
    for (const Owned<Widget>& child : children_) {
        if (child->name == childName) return child.get();
    }
    for (const Handle<Widget>& field : fields_.children) {
        if (field && field->name == childName) return field.Get();
    }
    for (const Owned<Widget>& child : children_) {
        const auto* panel = dynamic_cast<const Panel*>(child.get());
        // A named panel that is no group keeps its names to itself: an "icon" inside "card" is not
        // found from here, but the path "card/icon" reaches it.
        if (!panel || !(panel->name.empty() || dynamic_cast<const Group*>(panel))) continue;
        if (Widget* found = panel->FindChild(childName)) return found;
    }
    return nullptr;
}

// For "list/3/title" this finds "list" and passes "3/title" on to it, so each step uses the
// FindChild of the panel it has reached. A step that is missing, or has more path after it and is
// not a panel, gives null.
Widget* Panel::FindPath(std::string_view path) const {
    const size_t slash = path.find('/');
    Widget* child = FindChild(path.substr(0, slash));
    if (slash == std::string_view::npos) return child;
    const auto* panel = dynamic_cast<const Panel*>(child);
    return panel ? panel->FindPath(path.substr(slash + 1)) : nullptr;
}

Widget& Panel::GetChild(std::string_view childName) const {
    return Required(*this, FindChild(childName), "child", childName);
}

Controller* Panel::FindController(std::string_view controllerName) const {
    return FindNamed(controllers_, controllerName);
}

Controller& Panel::GetController(std::string_view controllerName) const {
    return Required(*this, FindController(controllerName), "controller", controllerName);
}

Controller& Panel::ControllerAt(int index) const { return MemberAt(*this, controllers_, index, "controller"); }

Transition* Panel::FindTransition(std::string_view transitionName) const {
    return FindNamed(transitions_, transitionName);
}

Transition& Panel::GetTransition(std::string_view transitionName) const {
    return Required(*this, FindTransition(transitionName), "transition", transitionName);
}

Transition& Panel::TransitionAt(int index) const { return MemberAt(*this, transitions_, index, "transition"); }

Controller& Panel::AddController(Owned<Controller> controller) {
    return *controllers_.emplace_back(std::move(controller));
}

Transition& Panel::AddTransition(Owned<Transition> transition) {
    return *transitions_.emplace_back(std::move(transition));
}

const std::string& Panel::Text() const {
    const Widget* title = FindChild(kTitle);
    return title ? title->Text() : Widget::Text();
}

// Without a title child the text is dropped, and Text goes on giving the widget's own.
void Panel::SetText(std::string_view text) {
    if (Widget* title = FindChild(kTitle)) title->SetText(text);
}

Widget& Panel::FieldChild(int position, std::string_view fieldName) const {
    return MemberAt(*this, fields_.children, position, fieldName);
}

void Panel::BindController(Handle<Controller>& field, int position, std::string_view fieldName) const {
    // The field's name stands in for the sort, so a position past the end names the missing field
    // in the error.
    field = MemberAt(*this, fields_.controllers, position, fieldName);
    CheckFieldName(field->Name(), fieldName);
}

void Panel::BindTransition(Handle<Transition>& field, int position, std::string_view fieldName) const {
    field = MemberAt(*this, fields_.transitions, position, fieldName);
    CheckFieldName(field->Name(), fieldName);
}

void Panel::CheckFieldName(std::string_view actual, std::string_view fieldName) const {
    if (actual == fieldName) return;
    throw Error(Format("found '{0}' in the place of '{1}'; run tools/generate_bindings.py", actual, fieldName));
}

void Panel::OnResized() {
    // Going by index keeps the loop valid if a Refit changes the list. Children without a share do
    // not depend on this panel's size.
    for (size_t i = 0; i < children_.size(); ++i) {
        Widget& child = *children_[i];
        if (child.lengths_[0].share != 0 || child.lengths_[1].share != 0) child.Refit();
    }
}

void Panel::OnAppear() {
    Widget::OnAppear();
    for (const Owned<Widget>& child : children_) {
        if (child->IsShown()) child->OnAppear();
    }
    for (const Owned<Transition>& transition : transitions_) {
        if (transition->playsByItself && !transition->IsPlaying()) transition->Play();
    }
}

void Panel::OnDispose() {
    Widget::OnDispose();
    for (const Owned<Transition>& transition : transitions_) transition->Abandon();
    for (const Owned<Widget>& child : children_) child->OnDispose();
}

void Panel::DrawContent(Canvas& canvas, const Affine& transform, const Paint& paint) {
    if (clipsChildren) canvas.PushClip(Box(), transform);
    for (const Owned<Widget>& child : children_) {
        // The margin allows for what a child draws beyond its own box.
        constexpr float kOverhang = 64;
        // For a panel of 200 by 100 this starts at -64, -64 and is 328 by 228. Without clipping no
        // child is skipped, since one outside the box still shows.
        const Rect reach{-kOverhang, -kOverhang, Width() + 2 * kOverhang, Height() + 2 * kOverhang};
        if (clipsChildren && child->BoxToParent().Bounds(child->Box()).Intersection(reach).IsEmpty()) continue;
        child->Draw(canvas, transform, paint);
    }
    if (clipsChildren) canvas.PopClip();
}

Widget* Panel::HitContent(Vec2 inBox) {
    if (clipsChildren && !Box().Contains(inBox)) return nullptr;
    // Backwards, because the last child is drawn on top and must be hit first.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (Widget* hit = (*child)->Hit(inBox)) return hit;
    }
    return Widget::HitContent(inBox);
}

}  // namespace platform::ui
