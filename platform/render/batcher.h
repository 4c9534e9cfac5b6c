// Gathers a frame's triangles into draw calls. A piece joins an earlier batch of its texture when nothing
// drawn since then overlaps it, so a row of icons with labels costs two calls, not two for each.
#pragma once

#include <vector>

#include "platform/render/render_device.h"

namespace platform {

class Texture;

class Batcher {
public:
    Batcher();

    // Add a piece's vertices and triangles, then end it. Indices are those that AddVertex returned.
    int AddVertex(const DeviceVertex& vertex);
    void AddTriangle(int first, int second, int third);
    void AddQuad(int first, int second, int third, int fourth);
    void EndPiece(Texture* texture, BlendMode blend, PixelRect clip);

    // Draws and forgets everything. Returns the number of draw calls.
    int Flush(RenderDevice& device);
    void Clear();
    bool IsEmpty() const { return pieces_.empty(); }

private:
    static constexpr int kNone = -1;

    struct Box {
        float left, top, right, bottom;

        bool Overlaps(const Box& other) const {
            return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
        }
    };
    struct Piece {
        Box box;
        int firstVertex, endVertex, firstIndex, endIndex;
        int next = kNone;  // In its batch.
    };
    struct Batch {
        Texture* texture;
        BlendMode blend;
        PixelRect clip;
        int firstPiece, lastPiece;
    };

    Box OpenPieceBox() const;
    bool Overlaps(const Batch& batch, const Box& box) const;
    Batch* FindBatch(const Batch& like, const Box& box);

    std::vector<DeviceVertex> vertices_;
    std::vector<int> indices_;
    std::vector<Piece> pieces_;
    std::vector<Batch> batches_;
    int openVertex_ = 0;  // Where the piece being added begins.
    int openIndex_ = 0;
    std::vector<DeviceVertex> callVertices_;
    std::vector<int> callIndices_;
};

}  // namespace platform
