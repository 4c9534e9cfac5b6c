/*
 * Turns a definition into a tree of widgets. For each widget, MakePlan gathers its attributes and
 * the definitions it starts from, Instantiate creates it, and Fill reads its settings and builds
 * what is inside, coming back through BuildChild for each child. Overrides travel inward with the
 * plans, and are marked as used in the outer plan when their part is found. Finish runs after the
 * contents exist and ends with the check for unused attributes, so whatever reads an attribute
 * must come before that.
 */
#include "platform/ui/layout/builder.h"

#include "platform/base/error.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/layout/page_reader.h"
#include "platform/ui/layout/transition_reader.h"
#include "platform/ui/layout/widget_readers.h"
#include "platform/ui/packages.h"
#include "platform/ui/widgets.h"

namespace platform::ui {
namespace {

// Deeper than this, a definition contains or starts from itself.
constexpr int kMaxDepth = 48;

// Counts the levels now open, across both MakePlan and Fill; with 48 open, the next one fails. The
// destructor lowers the count when an error unwinds the stack too, so a failed build does not use
// up depth for the next.
class Nesting {
public:
    explicit Nesting(const XmlElement& element) {
        if (depth_ >= kMaxDepth) element.Fail("contains itself");
        ++depth_;
    }
    ~Nesting() { --depth_; }

private:
    static constinit inline int depth_ = 0;
};

// Either name or id makes a part reachable by overrides, but only one with a name is recorded as a
// field.
std::string PartName(const XmlElement& element) { return element.GetText("name", element.GetText("id")); }

// These are not widgets: Finish collects them for the widget they stand in.
bool DescribesParent(const XmlElement& element) { return element.name == "on" || element.name == "tween"; }

bool IsMember(const XmlElement& element) { return element.name == "controller" || element.name == "transition"; }

void CollectChildren(Item parent, std::string_view tag, std::vector<Item>& into) {
    for (const XmlElement& child : parent.element->children) {
        if (child.name == tag) into.push_back({parent.package, &child});
    }
}

}  // namespace

// Searches the package where the attribute was written, which may differ from that of the widget
// being built.
Item Builder::FindDefinition(const Attribute& name) {
    const Item definition = name.source.package->Find(Package::Sort::Definition, name.text);
    if (!definition) name.Fail("names no component");
    return definition;
}

Owned<Panel> Builder::Build(Item definition) {
    Plan plan = MakePlan(definition, {}, true);
    Owned<Panel> panel(static_cast<Panel*>(Instantiate(plan).release()));
    panel->name = PartName(*definition.element);
    Scope scope{*panel, *definition.package};
    Fill(*panel, plan, scope);
    // Comes after Fill, so it replaces any anchor or offset set while filling.
    panel->SetAnchor(Vec2(0));
    panel->SetOffset(Vec2(0));
    return panel;
}

void Builder::ApplyOverrides(Attributes& attributes, std::string_view part, const Overrides& overrides) {
    for (const Override& each : overrides) {
        if (each.part != part) continue;
        // Marks the attribute in the outer element's list. One whose part never turns up stays
        // unmarked and fails that element's check in Finish.
        each.written->isUsed = true;
        attributes.Add(each.attribute);
    }
}

Builder::Plan Builder::MakePlan(Item element, const Overrides& overrides, bool isDefinition) {
    const XmlElement& xml = *element.element;
    Attributes own;
    // Goes in first, so a "text" attribute wins over the text between the tags.
    if (const std::string_view content = Trim(xml.text); !content.empty()) own.Add({"text", content, element});
    own.AddElement(element);
    ApplyOverrides(own, PartName(xml), overrides);

    Plan plan{element};
    if (const Attribute* source = Package::IsDefinition(xml) ? own.Find("src") : nullptr) {
        const Nesting nesting(xml);
        const Item base = FindDefinition(*source);
        // An instance gets its class from the Url of its base, which for a <component> need not
        // suit a tag such as <button>; hence only a base without a Url may differ in kind. A
        // definition is looked up by its own Url, so that limit does not apply.
        const bool isPlainBase = base.element->name == "component" && (isDefinition || base.Url().empty());
        if (base.element->name != xml.name && !isPlainBase) source->Fail(Format("is a <{0}>", base.element->name));
        // The base is planned without overrides, as they are already in `own`, which is added
        // after the base's attributes and so wins.
        plan = MakePlan(base, {}, true);
        // The base's plan names the base as its element; the tag and children must come from the
        // outer one.
        plan.element = element;
    }
    const std::string_view styleName = xml.name == "richtext" ? std::string_view("text") : xml.name;
    if (styleName == "text" || styleName == "input") {
        // A package's style called "text" or "input" applies to such elements unasked, beneath
        // their own attributes.
        if (const Item style = element.package->Find(Package::Sort::Style, styleName)) plan.attributes.AddStyle(style);
    }
    plan.attributes.AddAll(own);
    if (isDefinition) plan.definitions.push_back(element);
    return plan;
}

Owned<Widget> Builder::Instantiate(const Plan& plan) {
    const Packages::Factory factory =
        plan.definitions.empty() ? nullptr : Packages::FindClass(plan.definitions.back().Url());
    const XmlElement& element = *plan.element.element;
    Owned<Widget> widget = factory ? factory() : CreateWidget(element);
    const bool isOfItsKind = (element.name != "button" || dynamic_cast<Button*>(widget.get())) &&
                             (element.name != "progress" || dynamic_cast<ProgressBar*>(widget.get()));
    if (!isOfItsKind) element.Fail("is bound to a class of another kind; run tools/generate_bindings.py");
    return widget;
}

void Builder::Fill(Widget& widget, Plan& plan, Scope& scope) {
    const XmlElement& element = *plan.element.element;
    const Nesting nesting(element);
    ReadSettings(widget, element, plan.attributes);

    Overrides inner;
    for (Attribute& attribute : plan.attributes.All()) {
        // Splits at the first dot only: "bg.icon.src" becomes "icon.src" for the part "bg", whose
        // own Fill splits it again to reach "icon".
        const size_t dot = attribute.key.find('.');
        if (dot == std::string_view::npos) continue;
        // Keeps a pointer into the plan's list, so nothing may be added to that list until the
        // children are built.
        inner.push_back({attribute.key.substr(0, dot),
                         {attribute.key.substr(dot + 1), attribute.text, attribute.source},
                         &attribute});
    }
    // Those from further out reach into groups and unnamed children, and win.
    inner.insert(inner.end(), plan.overrides.begin(), plan.overrides.end());

    auto* panel = dynamic_cast<Panel*>(&widget);
    for (const Item& definition : plan.definitions) {
        // Only the last definition declares fields; the named parts of its bases are built but not
        // recorded.
        BuildDefinition(*panel, definition, &definition == &plan.definitions.back(), inner);
    }
    // When Build made the panel, its element is the last definition, whose children were built
    // just above; going on would build them twice.
    if (panel != &scope.panel) {
        for (const XmlElement& child : element.children) {
            if (DescribesParent(child)) continue;
            // A widget that is no panel may hold only "on" and "tween" elements. Controllers and
            // transitions belong directly in a definition.
            if (!panel || IsMember(child)) child.Fail("does not belong here");
            BuildChild(*panel, child, scope, inner);
        }
    }
    Finish(widget, plan, scope);
}

// Works in three passes, whatever the order in the layout: children read their page settings from
// a panel that already has its controllers, and transitions are read once the scope lists every
// named child.
void Builder::BuildDefinition(Panel& panel, Item definition, bool declaresFields, const Overrides& overrides) {
    Scope scope{panel, *definition.package, declaresFields};
    const std::vector<XmlElement>& children = definition.element->children;
    for (const XmlElement& child : children) {
        if (child.name == "controller") BuildController(child, scope, overrides);
    }
    for (const XmlElement& child : children) {
        if (!DescribesParent(child) && !IsMember(child)) BuildChild(panel, child, scope, overrides);
    }
    for (const XmlElement& child : children) {
        if (child.name != "transition") continue;
        Transition& transition = panel.AddTransition(ReadTransition(child, scope));
        if (declaresFields && child.Has("name")) panel.fields_.transitions.push_back(transition);
    }
}

void Builder::BuildController(const XmlElement& element, Scope& scope, const Overrides& overrides) {
    // Fails early when there are no pages, so the lookup below cannot return null.
    element.Required("pages");
    Attributes attributes;
    attributes.AddElement({&scope.package, &element});
    ApplyOverrides(attributes, PartName(element), overrides);

    std::vector<std::string> pages;
    for (const Attribute& page : attributes.Find("pages")->Split(',')) pages.emplace_back(page.text);
    Controller& controller = scope.panel.AddController(Create<Controller>(PartName(element), std::move(pages)));
    if (const Attribute* first = attributes.Find("page")) {
        // Checked here because SetSelectedPage would only log a warning, while a wrong first page
        // is an error in the layout.
        if (controller.IndexOf(first->text) < 0) first->Fail("names no page");
        controller.SetSelectedPage(first->text);
    }
    attributes.Find("constants");  // For the binding generator.
    attributes.CheckAllUsed();
    if (scope.declaresFields && element.Has("name")) scope.panel.fields_.controllers.push_back(controller);
}

void Builder::BuildChild(Panel& parent, const XmlElement& element, Scope& scope, const Overrides& overrides) {
    Plan plan = MakePlan({&scope.package, &element}, overrides, false);
    Widget& widget = parent.AddChild(Instantiate(plan));
    widget.name = PartName(element);
    // Children of a group are built with the same scope, so they are listed here too, however deep
    // they sit.
    if (!widget.name.empty()) scope.named.push_back(&widget);
    if (scope.declaresFields && element.Has("name")) scope.panel.fields_.children.push_back(widget);
    // Groups and unnamed children pass the overrides on. A named component does not: its parts are
    // reached through its own name, as in "bg.icon.src".
    if (widget.name.empty() || plan.definitions.empty()) plan.overrides = overrides;
    // An override that has found its part leaves a nested component's part of the same name alone.
    if (!plan.definitions.empty())
        std::erase_if(plan.overrides, [](const Override& each) { return each.written->isUsed; });
    Fill(widget, plan, scope);
    parent.OnChildChanged();
}

void Builder::Finish(Widget& widget, Plan& plan, const Scope& scope) {
    Attributes& attributes = plan.attributes;
    std::vector<Item> sources = plan.definitions;
    // For the panel that the scope belongs to, the element is already the last definition; adding
    // it again would collect its changes and tweens twice.
    if (&widget != &scope.panel) sources.push_back(plan.element);
    std::vector<Item> changes;
    std::vector<Item> tweens;
    for (const Item& source : sources) {
        CollectChildren(source, "on", changes);
        CollectChildren(source, "tween", tweens);
    }
    ReadPageProperties(widget, attributes, changes, scope);
    ReadPageLinks(widget, attributes, scope);
    if (auto animation = ReadAnimation(widget, attributes.Find("animate"), tweens))
        widget.AddAnimation(std::move(animation));

    if (auto* list = dynamic_cast<List*>(&widget)) {
        if (const Attribute* count = attributes.Find("count")) list->SetItemCount(count->AsInt());
    }
    if (auto* bar = dynamic_cast<ProgressBar*>(&widget)) {
        // The maximum goes first, so that the value is set with the final one in place.
        if (const Attribute* max = attributes.Find("max")) bar->SetMax(max->AsFloat());
        const Attribute* value = attributes.Find("value");
        bar->SetValue(value ? value->AsFloat() : 0);
    }
    attributes.CheckAllUsed();
    if (!plan.definitions.empty()) BindFields(static_cast<Panel&>(widget), *plan.definitions.back().element);
}

// Adds the place in the layout to a failed binding. A CastError is thrown again as a CastError, so
// callers can still tell it from other errors.
void Builder::BindFields(Panel& panel, const XmlElement& definition) {
    try {
        panel.BindFields();
    } catch (const CastError& error) {
        throw CastError(Format("{0}:{1}: {2}", *definition.file, definition.line, error.what()));
    } catch (const Error& error) {
        definition.Fail(error.what());
    }
}

}  // namespace platform::ui
