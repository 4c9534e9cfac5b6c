/*
 * Collects triangles as pieces and merges pieces with equal texture, blend mode and clip into
 * batches, without changing what covers what. Vertices and indices added since the last EndPiece
 * form the open piece, which EndPiece either discards or links into a batch. Flush copies each
 * batch's pieces together, makes one draw call of them and empties everything.
 */
#include "platform/render/batcher.h"

#include <algorithm>
#include <limits>

#include "platform/render/texture.h"

namespace platform {
namespace {

constexpr std::size_t kUsualQuads = 4096;
constexpr std::size_t kUsualBatches = 256;
constexpr int kBatchesToLookBack = 8;

}  // namespace

Batcher::Batcher() {
    for (auto* vertices : {&vertices_, &callVertices_}) {
        // A quad takes four vertices and, as two triangles, six indices.
        vertices->reserve(kUsualQuads * 4);
    }
    for (auto* indices : {&indices_, &callIndices_}) {
        indices->reserve(kUsualQuads * 6);
    }
    pieces_.reserve(kUsualQuads);
    batches_.reserve(kUsualBatches);
}

int Batcher::AddVertex(const DeviceVertex& vertex) {
    vertices_.push_back(vertex);
    return static_cast<int>(vertices_.size()) - 1;
}

void Batcher::AddTriangle(int first, int second, int third) { indices_.insert(indices_.end(), {first, second, third}); }

// The corners must go round the outline, because the quad is split along the line from first to
// third.
void Batcher::AddQuad(int first, int second, int third, int fourth) {
    indices_.insert(indices_.end(), {first, second, third, first, third, fourth});
}

// A piece's indices may refer only to its own vertices, as Flush moves each piece separately.
void Batcher::EndPiece(Texture* texture, BlendMode blend, PixelRect clip) {
    const Box box = OpenPieceBox();
    const Box visible{static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.x + clip.width),
                      static_cast<float>(clip.y + clip.height)};
    // A piece with no triangles or wholly outside its clip is cut off again, so that it neither
    // costs a draw call nor blocks later merging.
    if (std::ssize(indices_) == openIndex_ || clip.width <= 0 || clip.height <= 0 || !box.Overlaps(visible)) {
        vertices_.resize(openVertex_);
        indices_.resize(openIndex_);
        return;
    }

    const int number = static_cast<int>(pieces_.size());
    pieces_.push_back(
        {box, openVertex_, static_cast<int>(vertices_.size()), openIndex_, static_cast<int>(indices_.size())});
    openVertex_ = pieces_.back().endVertex;
    openIndex_ = pieces_.back().endIndex;

    const Batch own{texture, blend, clip, number, number};
    if (Batch* batch = FindBatch(own, box)) {
        // Pieces are chained by index, not by pointer, since pieces_ may move as it grows. Adding
        // at the tail keeps the drawing order within the batch.
        pieces_[batch->lastPiece].next = number;
        batch->lastPiece = number;
    } else {
        batches_.push_back(own);
    }
}

Batcher::Box Batcher::OpenPieceBox() const {
    constexpr float kFar = std::numeric_limits<float>::max();
    // Starts inside out, so the first vertex sets all four sides; without vertices it overlaps
    // nothing.
    Box box{kFar, kFar, -kFar, -kFar};
    for (const DeviceVertex& vertex : std::span(vertices_).subspan(openVertex_)) {
        box = {std::min(box.left, vertex.x), std::min(box.top, vertex.y), std::max(box.right, vertex.x),
               std::max(box.bottom, vertex.y)};
    }
    return box;
}

bool Batcher::Overlaps(const Batch& batch, const Box& box) const {
    for (int piece = batch.firstPiece; piece != kNone; piece = pieces_[piece].next) {
        if (pieces_[piece].box.Overlaps(box)) {
            return true;
        }
    }
    return false;
}

// Searches from the newest batch back. A match is tested before overlap, because a piece may cover
// others of the batch it joins. A different batch that it overlaps ends the search: joining
// anything earlier would draw the piece underneath. With 20 batches, numbers 19 down to 12 are
// tried.
Batcher::Batch* Batcher::FindBatch(const Batch& like, const Box& box) {
    const int count = static_cast<int>(batches_.size());
    for (int i = count - 1; i >= std::max(0, count - kBatchesToLookBack); --i) {
        Batch& batch = batches_[i];
        if (batch.texture == like.texture && batch.blend == like.blend && batch.clip == like.clip) {
            return &batch;
        }
        if (Overlaps(batch, box)) {
            break;
        }
    }
    return nullptr;
}

int Batcher::Flush(RenderDevice& device) {
    for (const Batch& batch : batches_) {
        callVertices_.clear();
        callIndices_.clear();
        for (int number = batch.firstPiece; number != kNone; number = pieces_[number].next) {
            const Piece& piece = pieces_[number];
            // Turns frame-wide indices into call-wide ones. If the piece began at vertex 100 and
            // the call already holds 8, the shift is -92 and index 101 becomes 9.
            const int shift = static_cast<int>(callVertices_.size()) - piece.firstVertex;
            callVertices_.insert(callVertices_.end(), vertices_.begin() + piece.firstVertex,
                                 vertices_.begin() + piece.endVertex);
            for (int i = piece.firstIndex; i < piece.endIndex; ++i) {
                callIndices_.push_back(indices_[i] + shift);
            }
        }
        // Textures are held by plain pointer from EndPiece until here, so they must live that
        // long.
        DeviceTexture* texture = batch.texture ? &batch.texture->Upload(device) : nullptr;
        device.Draw({texture, batch.blend, batch.clip, callVertices_, callIndices_});
    }
    const int calls = static_cast<int>(batches_.size());
    Clear();
    return calls;
}

// The vectors keep their storage for the next frame. The open positions must return to 0 with
// them, or the next piece would begin past the end.
void Batcher::Clear() {
    vertices_.clear();
    indices_.clear();
    pieces_.clear();
    batches_.clear();
    openVertex_ = openIndex_ = 0;
}

}  // namespace platform
