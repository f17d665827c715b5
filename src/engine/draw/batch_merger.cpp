/*
 * Rebuilds a mesh with fewer batches in two passes. The first chooses a result batch for each
 * source batch, and the second copies points and indices target by target, so that each result
 * batch is one contiguous run. `placed` ties the passes together: its entry i belongs to source
 * batch i.
 */
#include "engine/draw/batch_merger.h"

#include <algorithm>

namespace engine {
namespace {

// Reads the first point unconditionally, so a batch must have at least one.
Rect BoundsOf(const Mesh& mesh, const Mesh::Batch& batch) {
    const Vec2 first = mesh.points[batch.firstPoint].position;
    Rect bounds{first, first};
    for (const Mesh::Point& point : std::span(mesh.points).subspan(batch.firstPoint, batch.pointCount)) {
        bounds = bounds.Including(point.position);
    }
    return bounds;
}

// Finer than comparing whole boxes: a batch with a triangle at either end of the screen has a box
// that covers everything between them.
bool AnyTriangleNear(const Mesh& mesh, const Mesh::Batch& batch, const Rect& area) {
    const auto corner = [&](int i) {
        return mesh.points[batch.firstPoint + mesh.indices[batch.firstIndex + i]].position;
    };
    for (int i = 0; i < batch.indexCount; i += 3) {
        if (Rect{corner(i), corner(i)}.Including(corner(i + 1)).Including(corner(i + 2)).Overlaps(area)) {
            return true;
        }
    }
    return false;
}

}  // namespace

const Mesh& BatchMerger::Merge(const Mesh& mesh) {
    placed.clear();
    merged.points.clear();
    merged.indices.clear();
    merged.batches.clear();
    for (const Mesh::Batch& batch : mesh.batches) {
        Place(mesh, batch);
    }
    for (size_t target = 0; target < merged.batches.size(); ++target) {
        Fill(mesh, target);
    }
    return merged;
}

void BatchMerger::Place(const Mesh& mesh, const Mesh::Batch& batch) {
    const Rect bounds = BoundsOf(mesh, batch);
    size_t target = 0;
    // Finds the latest result batch that this one must not be drawn before. Sharing that batch is
    // fine, as `Fill` appends in source order.
    for (size_t earlier = placed.size(); earlier-- > 0;) {
        const Placed& other = placed[earlier];
        if (other.target > target && other.bounds.Overlaps(bounds) && AnyTriangleNear(mesh, batch, other.bounds)) {
            target = other.target;
        }
    }
    // Takes the first batch of its texture from there on. Picture, caption, picture, caption, each
    // caption over its own picture only, get targets 0, 1, 0, 1.
    while (target < merged.batches.size() && merged.batches[target].texture != batch.texture) {
        ++target;
    }
    if (target == merged.batches.size()) {
        merged.batches.push_back({batch.texture});
    }
    placed.push_back({bounds, target});
}

void BatchMerger::Fill(const Mesh& mesh, size_t target) {
    Mesh::Batch& whole = merged.batches[target];
    whole.firstPoint = static_cast<int>(merged.points.size());
    whole.firstIndex = static_cast<int>(merged.indices.size());
    for (size_t source = 0; source < placed.size(); ++source) {
        if (placed[source].target != target) {
            continue;
        }
        const Mesh::Batch& part = mesh.batches[source];
        const auto points = std::span(mesh.points).subspan(part.firstPoint, part.pointCount);
        merged.points.insert(merged.points.end(), points.begin(), points.end());
        for (const int index : std::span(mesh.indices).subspan(part.firstIndex, part.indexCount)) {
            // Indices count from the batch's first point, so they shift by the points already
            // copied: after a part of 4 points, index 2 becomes 6.
            merged.indices.push_back(whole.pointCount + index);
        }
        whole.pointCount += part.pointCount;
        whole.indexCount += part.indexCount;
    }
}

}  // namespace engine
