// Builds the widgets that a definition in a layout describes.
#pragma once

#include "platform/ui/layout/scope.h"

namespace platform::ui {

class Builder {
public:
    static Owned<Panel> Build(Item definition);
    // Fails when the attribute names none.
    static Item FindDefinition(const Attribute& name);

private:
    // "bg.src" is the attribute "src" for the inner part "bg".
    struct Override {
        std::string_view part;
        Attribute attribute;
        Attribute* written = nullptr;
    };
    using Overrides = std::vector<Override>;

    // One widget in the making.
    struct Plan {
        Item element;
        std::vector<Item> definitions;  // The most basic first.
        Attributes attributes;
        Overrides overrides;  // From further out, for the parts inside it.
    };

    static Plan MakePlan(Item element, const Overrides& overrides, bool isDefinition);
    static Owned<Widget> Instantiate(const Plan& plan);
    static void BuildChild(Panel& parent, const XmlElement& element, Scope& scope, const Overrides& overrides);
    static void Fill(Widget& widget, Plan& plan, Scope& scope);
    static void BuildDefinition(Panel& panel, Item definition, bool declaresFields, const Overrides& overrides);
    static void BuildController(const XmlElement& element, Scope& scope, const Overrides& overrides);
    static void Finish(Widget& widget, Plan& plan, const Scope& scope);
    static void BindFields(Panel& panel, const XmlElement& definition);
    static void ApplyOverrides(Attributes& attributes, std::string_view part, const Overrides& overrides);
};

}  // namespace platform::ui
