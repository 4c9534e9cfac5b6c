// What the attributes of a layout do to each kind of widget.
#pragma once

#include "platform/ui/layout/attributes.h"
#include "platform/ui/widget.h"

namespace platform {
class AudioClip;
}

namespace platform::ui {

// Fails when the element is not a widget's.
Owned<Widget> CreateWidget(const XmlElement& element);

// Size, place and the settings of its kind; call it before the widget's children are built.
void ReadSettings(Widget& widget, const XmlElement& element, Attributes& attributes);

// The attributes that can change from page to page, each with the text that stands for its absence.
struct PageProperty {
    std::string_view key;
    std::string_view fallback;
};
std::span<const PageProperty> PageProperties();
// What sets one of those on the widget. Fails when the widget has no such property.
Action PropertySetter(Widget& widget, const Attribute& attribute);

std::shared_ptr<AudioClip> ReadSound(const Attribute& attribute);

}  // namespace platform::ui
