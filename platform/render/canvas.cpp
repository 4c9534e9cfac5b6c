/*
 * Turns sprites, sprite sectors and meshes into coloured triangles and leaves them in the batcher
 * until End sends them to the device. A draw multiplies its transform by the map to output pixels
 * that Begin sets, adds vertices, and closes them as one piece with a texture, a blend mode and
 * the clip then in force. Begin must therefore come before any drawing, and clips form a stack
 * whose first entry is the viewport.
 */
#include <algorithm>

#include "platform/render/canvas_state.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

constexpr size_t kUsualClipDepth = 16;

// The texture that a sprite is drawn from under some paint, and its pixels there.
struct SpriteSource {
    SpriteSource(const Sprite& sprite, const Paint& paint) : texture(sprite.GetTexture().get()), area(sprite.Area()) {
        if (!paint.silhouette && !paint.greyed) return;
        const glm::ivec2 corner(area.Min());
        const glm::ivec2 size(glm::ceil(area.Size()));
        texture = &texture->Recolored({corner.x, corner.y, size.x, size.y},
                                      paint.silhouette ? Recolor::Silhouette : Recolor::Grey);
        // The recoloured texture is addressed from the sprite's own corner, so the offset into the
        // original no longer applies.
        area.x = area.y = 0;
    }

    Vec2 Uv(Vec2 pixel) const { return (area.Min() + pixel) / Vec2(texture->Width(), texture->Height()); }

    Texture* texture;
    Rect area;
};

// One axis of a nine-slice: where its three bands begin and end, on the canvas and in the sprite.
struct SliceAxis {
    SliceAxis(float start, float length, float spriteLength, float before, float after) {
        // Borders too wide for the length shrink together: 30 and 30 on 40 become 20 each, and the
        // middle band vanishes.
        const float squeeze = before + after > length ? length / (before + after) : 1;
        drawn = {start, start + before * squeeze, start + length - after * squeeze, start + length};
        source = {0, before, spriteLength - after, spriteLength};
    }

    float SourceAt(int band, float position) const {
        // An empty band would divide by zero here; DrawSpritePart skips those before asking.
        return Lerp(source[band], source[band + 1], (position - drawn[band]) / (drawn[band + 1] - drawn[band]));
    }

    std::array<float, 4> drawn;
    std::array<float, 4> source;
};

// Where a ray from the centre of the unit square, `degrees` clockwise from the top, leaves it.
Vec2 SquareEdgeAt(float degrees) {
    const Vec2 direction(std::sin(ToRadians(degrees)), -std::cos(ToRadians(degrees)));
    // Dividing by the larger component stretches the ray to an edge: 0 degrees gives (0.5, 0), 45
    // gives the corner (1, 0).
    return Vec2(0.5f) + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

Pixel Canvas::State::Shade(Color color, const Paint& paint) {
    color = color * paint.tint;
    if (paint.greyed) color.r = color.g = color.b = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    const float alpha = std::clamp(color.a, 0.f, 1.f);
    const auto channel = [&](float value) {
        // Light is multiplied by alpha here, so under the normal blend half-transparent red
        // becomes 128, 0, 0 with alpha 128.
        return static_cast<uint8_t>(std::clamp(value, 0.f, 1.f) * alpha * 255 + 0.5f);
    };
    // Premultiplied light with no alpha adds itself under the normal blend, and so shares its batches.
    return {channel(color.r), channel(color.g), channel(color.b), channel(paint.blend == BlendMode::Additive ? 0 : 1)};
}

void Canvas::State::AddQuad(const Corners& area, const Corners& uv, const Affine& transform, Pixel top, Pixel bottom) {
    const Vec2 uvMin = glm::clamp(uv.min, 0.f, 1.f);
    const Vec2 uvMax = glm::clamp(uv.max, 0.f, 1.f);
    const int first = AddVertex(transform.Apply(area.min), top, uvMin);
    AddVertex(transform.Apply({area.max.x, area.min.y}), top, {uvMax.x, uvMin.y});
    AddVertex(transform.Apply(area.max), bottom, uvMax);
    AddVertex(transform.Apply({area.min.x, area.max.y}), bottom, {uvMin.x, uvMax.y});
    batcher.AddQuad(first, first + 1, first + 2, first + 3);
}

void Canvas::State::EndPiece(Texture* texture, const Paint& paint) {
    // Shade has already written additive light with alpha 0, so the two must agree on this.
    batcher.EndPiece(texture, paint.blend == BlendMode::Additive ? BlendMode::Normal : paint.blend, clips.back());
}

Canvas::Canvas() : state_(std::make_unique<State>()) { state_->clips.reserve(kUsualClipDepth); }

Canvas::~Canvas() = default;

Vec2 Canvas::Size() const { return state_->size; }

void Canvas::Begin(RenderDevice& device, Vec2 size, PixelRect viewport) {
    state_->device = &device;
    state_->size = size;
    state_->toOutput =
        Affine::Translation(Vec2(viewport.x, viewport.y)) * Affine::Scale(Vec2(viewport.width, viewport.height) / size);
    // One clip is left however the last frame ended, so clips never popped do not carry over.
    state_->clips.assign(1, viewport);
    state_->batcher.Clear();
    state_->glyphs.Trim();
}

int Canvas::End() { return state_->batcher.Flush(*state_->device); }

bool Canvas::IsBlank() const { return state_->batcher.IsEmpty(); }

void Canvas::PushClip(const Rect& area, const Affine& transform) {
    const PixelRect outer = state_->clips.back();
    const glm::ivec2 least(outer.x, outer.y);
    const glm::ivec2 most = least + glm::ivec2(outer.width, outer.height);
    const auto confined = [&](Vec2 point) {
        return glm::ivec2(glm::clamp(glm::round(point), Vec2(least), Vec2(most)));
    };
    const Rect bounds = (state_->toOutput * transform).Bounds(area);
    const glm::ivec2 corner = confined(bounds.Min());
    // Both corners are confined to the outer clip, so an area wholly outside it gives a size of
    // zero, not a negative one.
    const glm::ivec2 size = confined(bounds.Max()) - corner;
    state_->clips.push_back({corner.x, corner.y, size.x, size.y});
}

void Canvas::PopClip() {
    // The viewport stays, since EndPiece and PushClip read the last entry.
    if (state_->clips.size() > 1) state_->clips.pop_back();
}

void Canvas::ResetClip() { state_->clips.resize(1); }

void Canvas::DrawSprite(const Sprite& sprite, const Rect& area, const Affine& transform, const Paint& paint) {
    DrawSpritePart(sprite, area, {0, 0, 1, 1}, transform, paint);
}

void Canvas::DrawSpritePart(const Sprite& sprite, const Rect& area, const Rect& part, const Affine& transform,
                            const Paint& paint) {
    if (!State::IsVisible(paint) || area.IsEmpty()) return;
    const SpriteSource source(sprite, paint);
    const Slice& borders = sprite.Borders();
    // The bands come from the whole area, not from the part, so borders stay put while a bar
    // fills. With borders of 10 on a width of 100 and the left half shown, the columns cover 0 to
    // 10 and 10 to 50, and the third is skipped.
    const SliceAxis across(area.x, area.width, source.area.width, borders.left, borders.right);
    const SliceAxis down(area.y, area.height, source.area.height, borders.top, borders.bottom);
    const Vec2 least = area.Min() + part.Min() * area.Size();
    const Vec2 most = area.Min() + part.Max() * area.Size();
    const Affine toOutput = state_->toOutput * transform;
    const Pixel color = State::Shade(Color::White(), paint);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vec2 from = glm::max(least, Vec2(across.drawn[column], down.drawn[row]));
            const Vec2 to = glm::min(most, Vec2(across.drawn[column + 1], down.drawn[row + 1]));
            // Also drops the empty bands of a sprite without borders, which leaves at most a
            // single quad.
            if (from.x >= to.x || from.y >= to.y) continue;
            const Vec2 uvFrom = source.Uv({across.SourceAt(column, from.x), down.SourceAt(row, from.y)});
            const Vec2 uvTo = source.Uv({across.SourceAt(column, to.x), down.SourceAt(row, to.y)});
            state_->AddQuad({from, to}, {uvFrom, uvTo}, toOutput, color, color);
        }
    }
    state_->EndPiece(source.texture, paint);
}

void Canvas::DrawSpriteSector(const Sprite& sprite, const Rect& area, float start, float sweep, const Affine& transform,
                              const Paint& paint) {
    constexpr float kCornerStep = 45;
    if (!State::IsVisible(paint)) return;
    const SpriteSource source(sprite, paint);
    const Affine toOutput = state_->toOutput * transform;
    const Pixel color = State::Shade(Color::White(), paint);
    const auto addVertex = [&](Vec2 unit) {
        const Vec2 uv = glm::clamp(source.Uv(unit * source.area.Size()), 0.f, 1.f);
        return state_->AddVertex(toOutput.Apply(area.Min() + unit * area.Size()), color, uv);
    };

    sweep = std::clamp(sweep, -360.f, 360.f);
    // A negative sweep is turned into a positive one from its other end: 90 with -60 runs from 30
    // to 90.
    float angle = WrapDegrees(std::min(start, start + sweep));
    const float end = angle + std::abs(sweep);
    const int centre = addVertex(Vec2(0.5f));
    addVertex(SquareEdgeAt(angle));
    while (angle < end) {
        // Stopping at multiples of 45 puts a vertex on each corner of the square that the sector
        // passes, which a straight edge would otherwise cut off. From 30 with a sweep of 90 the
        // stops are 45, 90 and 120.
        angle = std::min(end, (std::floor(angle / kCornerStep) + 1) * kCornerStep);
        const int edge = addVertex(SquareEdgeAt(angle));
        state_->batcher.AddTriangle(centre, edge - 1, edge);
    }
    state_->EndPiece(source.texture, paint);
}

void Canvas::DrawMesh(Texture* texture, std::span<const MeshVertex> vertices, std::span<const int> indices,
                      const Affine& transform, const Paint& paint) {
    if (!State::IsVisible(paint)) return;
    const Affine toOutput = state_->toOutput * transform;
    int first = 0;
    for (int i = 0; i < std::ssize(vertices); ++i) {
        const MeshVertex& vertex = vertices[i];
        // Taking i off gives the index of vertex 0 each time, the base for the mesh's own indices.
        first = state_->AddVertex(toOutput.Apply(vertex.position), State::Shade(vertex.color, paint),
                                  glm::clamp(vertex.uv, 0.f, 1.f)) -
                i;
    }
    const auto isValid = [&](int index) { return index >= 0 && index < std::ssize(vertices); };
    for (size_t i = 0; i + 3 <= indices.size(); i += 3) {
        // A triangle with an index out of range is left out whole, and one or two indices left
        // over at the end are ignored.
        if (!std::ranges::all_of(indices.subspan(i, 3), isValid)) continue;
        state_->batcher.AddTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
    }
    state_->EndPiece(texture, paint);
}

void Canvas::DrawSceneObject(SceneObject& root, const Affine& transform, const Paint& paint) {
    // Renderers draw from world space, so the parent's placement is undone first; this leaves the
    // root where its local position puts it under the caller's transform.
    const Affine view = root.Parent() ? transform * PlaneToWorld(*root.Parent()).Inverse() : transform;
    DrawList& renderers = state_->guests;
    renderers.Clear();
    // The flag admits the root despite its CanvasGuest component, while guests below it are still
    // left out.
    renderers.AddTree(root, true);
    renderers.Sort();
    renderers.ForEach([&](Renderer& renderer) { renderer.Draw(*this, view, paint); });
}

}  // namespace platform
