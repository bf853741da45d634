/*
 * Moves agents along routes found by the navigation mesh. An agent with a route has a slot in
 * Detour's crowd; one without a slot is planned again in the next step, unless it is stopped. Each
 * step first replans and steers the members, then updates the crowd once, then copies the results
 * to the scene objects and measures the way left, which limits the speed in the following step.
 */
#include "engine/navigation/internal/crowd.h"

#include <array>
#include <utility>

namespace engine::navigation {
namespace {

constexpr int kMaxAgents = 256;
constexpr float kLargestAgent = 3;
constexpr float kSpeedUpTime = 0.08f;
constexpr float kBrakingSteps = 4;
constexpr float kLookAround = 8;  ///< In radii.
constexpr float kLeastTurningSpeed = 0.3f;
constexpr float kLeastWayLeft = 1e-3f;
/// How far from the mesh an agent, and then its destination, may be. The smaller boxes spare building tiles.
const std::array kSearchBoxes{Vec3(4), Vec3(16, 4, 16), Vec3(64, 4, 64)};

Vec3 ToVec3(const float* v) { return {v[0], v[1], v[2]}; }

std::optional<Spot> NearestToDestination(NavMesh& mesh, Vec3 destination) {
    for (const Vec3& extents : kSearchBoxes) {
        if (const auto spot = mesh.Nearest(destination, extents)) return spot;
    }
    return std::nullopt;
}

/// Having walked exactly through a vertex, a corridor may stay wound round it and call the agent back for ever.
bool HasOverrunCorner(const dtCrowdAgent& seat) {
    const Vec3 toCorner = WithY(ToVec3(seat.cornerVerts) - ToVec3(seat.npos), 0);
    // A single corner left is the goal itself, and passing that is no overrun. A negative product
    // means that the agent is moving away from the corner.
    return seat.ncorners > 1 && Length(toCorner) < seat.params.radius && Dot(toCorner, ToVec3(seat.vel)) < 0;
}

dtCrowdAgentParams ParamsOf(const NavMeshAgent& agent) {
    dtCrowdAgentParams params{};
    params.radius = Clamp(agent.radius, kCellSize / 2, kLargestAgent);
    params.height = kWalkerHeight;
    params.maxSpeed = std::max(agent.speed, 0.f);
    // A speed of 4 gives an acceleration of 50. The floor of 1 leaves an agent whose speed was set
    // to 0 with 12.5 to brake with.
    params.maxAcceleration = std::max(agent.speed, 1.f) / kSpeedUpTime;
    params.collisionQueryRange = params.radius * kLookAround;
    params.pathOptimizationRange = kTileSize;
    params.updateFlags = DT_CROWD_OPTIMIZE_VIS;
    return params;
}

}  // namespace

Crowd::Crowd(NavMesh& mesh) : mesh(mesh) {
    if (!crowd.init(kMaxAgents, kLargestAgent, &mesh.Detour())) throw Error("the navigation crowd could not be set up");
}

void Crowd::Send(NavMeshAgent& agent) {
    auto member = std::ranges::find(members, Ref(agent), &Member::agent);
    if (member == members.end()) member = members.insert(member, {agent, kNoSlot, {}});
    Plan(*member);
}

void Crowd::Remove(NavMeshAgent& agent) {
    const auto member = std::ranges::find(members, Ref(agent), &Member::agent);
    if (member == members.end()) return;
    Unseat(*member);
    members.erase(member);
}

void Crowd::Step(float seconds) {
    if (members.empty()) return;
    for (Member& member : members) {
        // A stopped agent gives up its slot, so the others no longer steer round it; once it may
        // go on, it is planned afresh.
        if (member.agent->isStopped) {
            Unseat(member);
            continue;
        }
        if (!IsOnCourse(member)) Plan(member);
        if (member.slot != kNoSlot) Steer(member, seconds);
    }
    crowd.update(seconds, nullptr);
    for (Member& member : members) {
        if (member.slot == kNoSlot) continue;
        MoveObject(member, seconds);
        Measure(member);
    }
}

void Crowd::Plan(Member& member) {
    NavMeshAgent& agent = *member.agent;
    // Read before Unseat gives the slot back, and handed to the new seat below, so that a new
    // route does not bring the agent to a halt.
    const Vec3 velocity = member.slot == kNoSlot ? Vec3() : ToVec3(crowd.getAgent(member.slot)->vel);
    Unseat(member);
    member.lastPlace = agent.Object()->Position();

    const std::optional<Spot> from = mesh.Nearest(member.lastPlace, kSearchBoxes.front());
    const std::optional<Spot> to = from ? NearestToDestination(mesh, agent.destination.value()) : std::nullopt;
    const std::optional<Route> route = to ? mesh.FindRoute(*from, *to) : std::nullopt;
    if (!route) return;
    const dtCrowdAgentParams params = ParamsOf(agent);
    member.slot = crowd.addAgent(&route->start.x, &params);
    if (member.slot == kNoSlot) return;

    dtCrowdAgent& seat = *crowd.getEditableAgent(member.slot);
    // Hands over the finished route directly. The target has to match the corridor's last polygon
    // and end, which for an incomplete route is not the destination, and the state tells Detour
    // that no search of its own is pending.
    seat.corridor.setCorridor(&route->end.x, route->polygons.data(), static_cast<int>(route->polygons.size()));
    seat.targetState = DT_CROWDAGENT_TARGET_VALID;
    seat.targetRef = route->polygons.back();
    std::copy_n(&route->end.x, 3, seat.targetPos);
    std::copy_n(&velocity.x, 3, seat.vel);
    Measure(member);
}

void Crowd::Unseat(Member& member) {
    if (member.slot != kNoSlot) crowd.removeAgent(std::exchange(member.slot, kNoSlot));
    member.agent->wayLeft.reset();
}

bool Crowd::IsOnCourse(const Member& member) {
    if (member.slot == kNoSlot || member.agent->Object()->Position() != member.lastPlace) return false;
    const dtCrowdAgent& seat = *crowd.getAgent(member.slot);
    // Has to run before the polygons are checked: a tile taken out and put back gets new
    // references, so a corridor across it fails the test below and is planned again.
    mesh.Prepare(
        {member.lastPlace - seat.params.collisionQueryRange, member.lastPlace + seat.params.collisionQueryRange});
    return seat.targetState == DT_CROWDAGENT_TARGET_VALID && !HasOverrunCorner(seat) &&
           std::all_of(seat.corridor.getPath(), seat.corridor.getPath() + seat.corridor.getPathCount(),
                       [this](dtPolyRef polygon) { return mesh.Detour().isValidPolyRef(polygon); });
}

// Needs a member with a slot. Corners at (0, 0), (3, 0) and (3, 4) in plan give 7; height does not
// count. An agent standing on its goal still gets 0.001, not zero.
void Crowd::Measure(const Member& member) {
    const dtPathCorridor& corridor = crowd.getAgent(member.slot)->corridor;
    const std::vector<Spot> corners = mesh.Corners({{corridor.getPath(), corridor.getPath() + corridor.getPathCount()},
                                                    ToVec3(corridor.getPos()),
                                                    ToVec3(corridor.getTarget()),
                                                    true});
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i)
        length += Length(WithY(corners[i].point - corners[i - 1].point, 0));
    member.agent->wayLeft = corners.empty() ? std::nullopt : std::optional(std::max(length, kLeastWayLeft));
}

void Crowd::Steer(const Member& member, float seconds) {
    dtCrowdAgentParams params = ParamsOf(*member.agent);
    const float wayLeft = member.agent->wayLeft.value_or(0);
    // Slows the agent near its goal: with steps of 0.02 seconds and 0.2 left, the limit is 0.2 /
    // 0.08 = 2.5, so a step covers at most a quarter of the way.
    params.maxSpeed = std::min(params.maxSpeed, wayLeft / (kBrakingSteps * seconds));
    // Dodging shies away from walls too, and would keep it from a goal that lies beside one.
    const bool inCompany = crowd.getAgent(member.slot)->nneis > 0;
    if (inCompany && wayLeft > 4 * params.radius && params.maxSpeed > 0)
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    crowd.updateAgentParameters(member.slot, &params);
}

void Crowd::MoveObject(Member& member, float seconds) {
    const dtCrowdAgent& seat = *crowd.getAgent(member.slot);
    SceneObject& object = *member.agent->Object();
    object.SetPosition(NavMesh::OnFloor(ToVec3(seat.npos)));
    // Read back from the object, so that the exact comparison in IsOnCourse differs only when
    // something else has moved it.
    member.lastPlace = object.Position();

    const Vec3 heading = WithY(ToVec3(seat.vel), 0);
    // The direction of a very small velocity wavers, so a slow agent keeps its rotation.
    if (Length(heading) < kLeastTurningSpeed) return;
    object.SetRotation(RotateTowards(object.Rotation(), LookRotation(heading), member.agent->angularSpeed * seconds));
}

}  // namespace engine::navigation
