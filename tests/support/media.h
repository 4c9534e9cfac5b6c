// Small made-up assets, for tests that need one of a known size or length.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/template.h"
#include "platform/render/bitmap.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace test {

inline constexpr int kWaveFrequency = 8000;

// Silence, 8-bit mono.
inline std::string WaveFile(float seconds) {
    // Writes the lowest byte first, as RIFF requires: 8000 is 0x1F40 and becomes 40 1F 00 00.
    const auto number = [](size_t value, int size) {
        std::string bytes;
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
        return bytes;
    };
    // Samples of 8 bits are unsigned, so silence is the midpoint 0x80 and not 0.
    const std::string samples(static_cast<size_t>(seconds * kWaveFrequency), '\x80');
    // One byte per sample makes the byte rate equal to the sample rate. The size after RIFF counts
    // what follows it: half a second gives 4000 samples and 36 bytes of headers, so 4036.
    const std::string body = "WAVEfmt " + number(16, 4) + number(1, 2) + number(1, 2) + number(kWaveFrequency, 4) +
                             number(kWaveFrequency, 4) + number(1, 2) + number(8, 2) + "data" +
                             number(samples.size(), 4) + samples;
    return "RIFF" + number(body.size(), 4) + body;
}

// Square frames of one colour each.
inline std::string VideoFile(int framesPerSecond, const std::vector<platform::Pixel>& colors) {
    std::string file = "frames " + std::to_string(framesPerSecond) + " " + std::to_string(colors.size()) + "\n";
    for (const platform::Pixel color : colors) {
        const std::string png = platform::Bitmap(8, 8, color).EncodePng();
        // The length goes before each picture because PNG data may itself contain newlines, so a
        // reader cannot split on them.
        file += std::to_string(png.size()) + "\n" + png;
    }
    return file;
}

// White, one world unit square.
inline std::shared_ptr<platform::Sprite> UnitSprite() {
    const platform::Bitmap white(100, 100, {255, 255, 255, 255});
    return std::make_shared<platform::Sprite>(std::make_shared<platform::Texture>(white));
}

inline std::shared_ptr<platform::Template> TemplateOf(std::string_view xml) {
    return std::make_shared<platform::Template>(platform::XmlElement::Parse(xml, "test.xml"));
}

}  // namespace test
