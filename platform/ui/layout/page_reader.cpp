/*
 * Turns page conditions written in a layout into actions that run as controllers change page. A
 * property that varies becomes a list of choices with its default in front, and Follow applies the
 * last one that holds. ReadPageLinks builds such a list for `show` and ties buttons to
 * controllers, while ReadPageProperties builds one for each varying property, from the widget's
 * own attributes and its <on> elements.
 */
#include "platform/ui/layout/page_reader.h"

#include "platform/ui/layout/widget_readers.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/image.h"

namespace platform::ui {
namespace {

using Conditions = std::vector<PageCondition>;

struct Choice {
    Conditions conditions;
    Action apply;
};

Conditions ReadConditions(const Attribute& attribute, Widget& widget, const Scope& scope) {
    Conditions conditions;
    for (const Attribute& piece : attribute.Split(';')) conditions.push_back(scope.ReadCondition(piece, widget));
    return conditions;
}

// Applies the last choice whose conditions hold, now and whenever that becomes another. The first has none.
void Follow(Widget& widget, const std::vector<Choice>& choices) {
    // `current` starts at an index that no choice has, so the first update applies a choice
    // whatever it picks.
    const Action update = Bind(&widget, [choices, current = choices.size()]() mutable {
        // The walk goes from the back and must stop at index 0, whose empty conditions count as
        // holding. With three choices where only the last fails, it picks index 1.
        size_t chosen = choices.size() - 1;
        while (!std::ranges::all_of(choices[chosen].conditions, &PageCondition::Holds)) --chosen;
        if (std::exchange(current, chosen) != chosen) choices[chosen].apply();
    });
    for (const Choice& choice : choices) {
        for (const PageCondition& condition : choice.conditions) condition.controller->AddEffect(update);
    }
    update();
}

// For a property that the widget does not set itself. A title or an icon goes back to what its part was built with.
Action Restorer(Widget& widget, const Attribute& fallback) {
    // The text is copied when the action is made, so this has to be called before a choice has
    // changed the title. The same goes for the sprite below.
    if (fallback.key == "title") return Bind(&widget, [&widget, title = widget.Text()] { widget.SetText(title); });
    if (fallback.key != "icon") return PropertySetter(widget, fallback);
    Image& icon = Cast<Image>(Cast<Panel>(widget).GetChild("icon"));
    return Bind(&icon, [&icon, sprite = icon.GetSprite()] { icon.SetSprite(sprite); });
}

// "tabs" links the button to the whole controller, and "tabs:home" to one page of it. Of several
// pages, as in "tabs:a,b", the first is taken.
void ReadSwitch(Button& button, const Attribute& link, const Scope& scope) {
    if (link.text.find(':') == std::string_view::npos) return button.LinkTo(scope.FindController(link, button), {});
    const PageCondition page = scope.ReadCondition(link, button);
    button.LinkTo(*page.controller, page.pages[0]);
}

}  // namespace

void ReadPageLinks(Widget& widget, Attributes& attributes, const Scope& scope) {
    if (const Attribute* show = attributes.Find("show")) {
        const auto setter = [&widget](bool isOn) { return Bind(&widget, [&widget, isOn] { widget.SetOnPage(isOn); }); };
        // Being off the page is the choice without conditions, so the widget shows only while its
        // `show` holds.
        Follow(widget, {{{}, setter(false)}, {ReadConditions(*show, widget, scope), setter(true)}});
    }
    auto* button = dynamic_cast<Button*>(&widget);
    if (const Attribute* link = button ? attributes.Find("switch") : nullptr) ReadSwitch(*button, *link, scope);
}

void ReadPageProperties(Widget& widget, Attributes& attributes, std::span<const Item> changes, const Scope& scope) {
    std::vector<Attributes> changed(changes.size());
    for (size_t i = 0; i < changes.size(); ++i) {
        // Fails early on an <on> without a page, since the Find("page") further down is
        // dereferenced unchecked.
        changes[i].element->Required("page");
        changed[i].AddElement(changes[i]);
    }
    const bool isPanel = dynamic_cast<Panel*>(&widget) != nullptr;
    for (const auto& [key, fallback] : PageProperties()) {
        if (isPanel && key == "src") continue;  // That names its definition.
        // Index 0 is kept for the value that applies when no <on> holds. For text="A" with one
        // <on> that has text="B", the list becomes A, B.
        std::vector<Choice> choices(1);
        for (Attributes& change : changed) {
            const Attribute* value = change.Find(key);
            if (!value) continue;
            choices.push_back({ReadConditions(*change.Find("page"), widget, scope), PropertySetter(widget, *value)});
            // Needed when only an <on> writes the property: without it nothing would undo the
            // change once the page is left.
            choices[0].apply = Restorer(widget, value->Piece(fallback));
        }
        // A value written on the widget itself replaces the restoring action.
        if (const Attribute* own = attributes.Find(key)) choices[0].apply = PropertySetter(widget, *own);
        if (choices.size() > 1) {
            // Controllers are involved only if some <on> changes the property; otherwise the value
            // is set once.
            Follow(widget, choices);
        } else {
            choices[0].apply();
        }
    }
    for (const Attributes& change : changed) change.CheckAllUsed();
}

}  // namespace platform::ui
