/*
 * Moves a capsule through the solids around it without letting it pass into them. Move makes a
 * Walk, which works on its own copy of the capsule: first it steps out of what it overlaps, then
 * slides level, then goes up or down. All three go through Advance, which sweeps to the first
 * solid and shifts the copy. The object itself is moved once, at the end, by the total difference.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/internal/physics_world.h"

namespace engine {

using namespace physics;

namespace {

constexpr int kMaxSlides = 4;
constexpr double kLeastMotion = 1e-5;
constexpr double kLongestStepOut = 1;   ///< Of scenery, in one move.
constexpr double kLongestNudge = 0.15;  ///< Out of another controller, in one move.

btVector3 Level(const btVector3& v) { return {v.x(), 0, v.z()}; }

/// One move of a controller's capsule among the solids around it.
class Walk {
public:
    // The solids are gathered once for the whole move, so the search must cover the motion and the
    // longest step out together. stepTop is likewise fixed from the feet at the start: a second
    // kerb above it blocks until a later move.
    Walk(const Proxy& self, float reach, float slopeLimit, float stepOffset)
        : volume(self.GetVolume()),
          extents(self.bounds.Size() * 0.5f + self.skin),
          skin(self.skin),
          leastFloorNormal(std::cos(slopeLimit * kDegToRad)),
          stepTop(self.bounds.min.y + stepOffset),
          solids(PhysicsWorld::Get().Within(Grown(self.bounds, reach + self.skin + float(kLongestStepOut)))) {
        std::erase_if(solids, [&](const Proxy* other) { return other->trigger || self.Disregards(*other); });
    }

    const btVector3& Position() const { return volume.placement.getOrigin(); }

    /// The way out is walked like any other, so that nothing can press the capsule through a wall.
    void StepOut() {
        btVector3 way(0, 0, 0);
        const Bounds own = SweptBounds(way);
        for (const Proxy* solid : solids) {
            if (!Overlap(own, solid->bounds)) continue;
            const Gap gap = GapBetween(volume, solid->GetVolume());
            // Only a gap under half the skin is corrected, and then to the full skin, so a capsule
            // resting at its normal distance is not nudged each time.
            if (gap.distance > skin / 2) continue;
            const double depth = skin - gap.distance;
            const btVector3 out = solid->controller ? Sideways(gap.normal) : gap.normal;
            // Counts only what the way so far lacks in this direction. With skin 0.05 and an
            // overlap of 0.1, the first wall adds 0.15; a second with the same normal adds
            // nothing.
            const double missing = (solid->controller ? std::min(depth, kLongestNudge) : depth) - way.dot(out);
            if (missing > 0) way += out * missing;
        }
        if (way.length() > kLongestStepOut) way *= kLongestStepOut / way.length();
        Slide(way);
    }

    // Each pass advances to a block, then turns what is left along it. Motion (3, 0, 4) stopped
    // halfway by a wall with normal (-1, 0, 0) leaves (1.5, 0, 2), which becomes (0, 0, 2).
    void Slide(btVector3 motion) {
        const btVector3 wish = motion;
        std::optional<btVector3> lastNormal;
        for (int slide = 0; slide < kMaxSlides && motion.length() > kLeastMotion; ++slide) {
            const std::optional<Block> block = Advance(motion);
            if (!block) return;
            const btVector3 rest = motion * (1 - block->fraction);
            motion = rest - block->normal * rest.dot(block->normal);
            // Sliding along this solid would lead back into the one before, so the rest follows
            // the line where both meet. Parallel normals have no such line and end the motion.
            if (lastNormal && motion.dot(*lastNormal) < 0) {
                const btVector3 crease = lastNormal->cross(block->normal);
                motion = crease.fuzzyZero() ? btVector3(0, 0, 0) : crease * (rest.dot(crease) / crease.length2());
            }
            // Stops rather than turn back against the wish, which would make the capsule tremble
            // in a corner.
            if (motion.dot(wish) <= 0) return;
            lastNormal = block->normal;
        }
    }

    /// Straight up or down. It comes to rest on a floor and slips off anything steeper.
    void Lift(double height) {
        if (std::abs(height) < kLeastMotion) return;
        const std::optional<Block> block = Advance({0, height, 0});
        if (!block || block->floor || height > 0) return;
        // Uses the true normal: against a levelled one the downward rest has no component to
        // remove, and would press straight into the slope.
        const btVector3 rest(0, height * (1 - block->fraction), 0);
        Advance(rest - block->surface * rest.dot(block->surface));
    }

private:
    struct Block {
        double fraction;
        btVector3 surface;  ///< The true normal.
        btVector3 normal;   ///< The one to slide along: level on what must not be climbed.
        bool floor;
    };

    // A vertical normal, as when one controller stands right above another, has no level
    // direction, so a fixed one is taken.
    static btVector3 Sideways(const btVector3& normal) {
        return Level(normal).length() < kLeastMotion ? btVector3(1, 0, 0) : Level(normal).normalized();
    }

    Bounds SweptBounds(const btVector3& motion) const {
        const Vec3 from = FromBullet(Position());
        const Vec3 to = FromBullet(Position() + motion);
        return {glm::min(from, to) - extents, glm::max(from, to) + extents};
    }

    /// Moves as far as the first solid in the way.
    std::optional<Block> Advance(const btVector3& motion) {
        std::optional<Block> first;
        const Bounds swept = SweptBounds(motion);
        for (const Proxy* solid : solids) {
            if (!Overlap(swept, solid->bounds)) continue;
            const std::optional<Impact> impact = Sweep(volume, motion, solid->GetVolume(), skin);
            if (impact && (!first || impact->fraction < first->fraction)) first = BlockAt(*impact, *solid);
        }
        volume.placement.getOrigin() += motion * (first ? first->fraction : 1);
        return first;
    }

    Block BlockAt(const Impact& impact, const Proxy& solid) const {
        const btVector3& normal = impact.gap.normal;
        // At a slope limit of 45 degrees a normal needs y of at least about 0.707. A lower but
        // still upward one passes if the solid's top is within step height, so the slide carries
        // the capsule up over the edge.
        const bool gentle = normal.y() >= leastFloorNormal || (normal.y() > 0 && solid.bounds.max.y <= stepTop);
        const bool floor = gentle && !solid.controller;
        // Too steep slopes and other controllers get a level normal, so sliding cannot climb them.
        // Upright walls and overhangs keep their own.
        const bool wall = !floor && (normal.y() > 0 || solid.controller);
        return {impact.fraction, normal, wall ? Sideways(normal) : normal, floor};
    }

    Volume volume;
    Vec3 extents;
    double skin;
    double leastFloorNormal;
    float stepTop;
    std::vector<Proxy*> solids;
};

}  // namespace

REGISTER_COMPONENT(CharacterController);

CharacterController::CharacterController() {
    radius = 1.2f;
    height = 7;
    // Puts the feet at the object's origin.
    center = {0, height / 2, 0};
}

void CharacterController::Describe(Fields& fields) {
    CapsuleCollider::Describe(fields);
    fields("skinWidth", skinWidth);
    fields("slopeLimit", slopeLimit);
    fields("stepOffset", stepOffset);
}

void CharacterController::Move(Vec3 motion) {
    if (!WorldProxy() || !IsFinite(motion)) return;
    // Brings the proxy up to date before its shape and bounds are read below.
    PhysicsWorld::Get().Sync();
    if (!WorldProxy()->shape) return;

    Walk walk(*WorldProxy(), Length(motion), slopeLimit, stepOffset);
    // Must be a copy, since Position() refers to the placement that the walk changes.
    const btVector3 start = walk.Position();
    walk.StepOut();
    // Apart, so that a steady downward pull neither drags it off a slope nor keeps it from mounting a kerb.
    walk.Slide(Level(ToBullet(motion)));
    walk.Lift(motion.y);
    if (walk.Position() != start) Object()->SetPosition(Object()->Position() + FromBullet(walk.Position() - start));
}

}  // namespace engine
