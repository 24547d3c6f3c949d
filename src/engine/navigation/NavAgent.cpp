/*
 * Plans a path over the mesh and moves the agent's object along it frame by frame. Plan fills
 * corners, tails and next, and Advance uses them up, with pace carrying the scalar speed from one
 * frame to the next. A destination set before there is a mesh leaves pending and needsPlan raised
 * until Plan runs. DropPath brings the agent back to idle, and IsWalking is what the other steps
 * test before they touch the path.
 */
#include "engine/navigation/NavAgent.h"

#include <cmath>

#include "engine/navigation/NavigationWorld.h"

namespace engine {

namespace {

/// How far round the agent and its goal a walkable point is looked for.
constexpr Vec3 kSnapReach{1, 1, 1};
/// Closer than this to the end counts as there.
constexpr float kThere = 1e-3f;
// In metres moved within one frame, not metres a second.
constexpr float kLeastSidestep = 1e-4f;

}  // namespace

void NavAgent::OnEnable() { Service<NavigationWorld>().AddAgent(*this); }

void NavAgent::OnDisable() {
    Service<NavigationWorld>().RemoveAgent(*this);
    DropPath();
    status = PathStatus::Complete;
    velocity = sidestep = Vec3{0};
    pace = 0;
}

bool NavAgent::SetDestination(Vec3 goal) {
    if (!IsRunning()) {
        Log::Error(fmt::format("The agent {} is not running, so it cannot walk", GetObject().Path()));
        return false;
    }
    requested = goal;
    NavMesh* mesh = Service<NavigationWorld>().Mesh();
    if (!mesh || mesh->IsEmpty()) {
        DropPath();
        // Must follow DropPath, which clears both flags.
        pending = needsPlan = true;
        status = PathStatus::Complete;
        return true;
    }
    Plan(*mesh);
    return status != PathStatus::Invalid;
}

float NavAgent::RemainingDistance() const {
    if (pending) return kNoDistance;
    if (corners.empty()) return 0;
    // With corners at 0, 3 and 7 m on a line, next at 1 and the agent at 1 m, this is 2 + 4 = 6.
    return glm::distance(Position(), corners[next]) + tails[next];
}

bool NavAgent::HasArrived() const {
    return !pending && status != PathStatus::Invalid && RemainingDistance() <= stoppingDistance + kThere;
}

void NavAgent::Warp(Vec3 position) {
    if (!(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z))) {
        Log::Error(fmt::format("The agent {} cannot be warped to a point that is not a number", GetObject().Path()));
        return;
    }
    const bool going = pending || IsWalking();
    NavMesh* mesh = Service<NavigationWorld>().Mesh();
    // With no mesh point in reach, the position is taken as given.
    if (mesh) position = mesh->Nearest(position, kSnapReach).value_or(position);
    GetObject().SetPosition(position);
    velocity = Vec3{0};
    pace = 0;
    if (going && mesh && !mesh->IsEmpty()) Plan(*mesh);
}

void NavAgent::Plan(NavMesh& mesh) {
    pending = needsPlan = false;
    NavPath path = mesh.FindPath(Position(), requested, kSnapReach);
    status = path.status;
    if (status == PathStatus::Invalid) {
        DropPath();
        Log::Error(fmt::format("The agent {} finds no walkable way to ({:.2f}, {:.2f}, {:.2f})", GetObject().Path(),
                               requested.x, requested.y, requested.z));
        return;
    }
    corners = std::move(path.corners);
    tails.assign(corners.size(), 0);
    // Runs from the last corner but one down to 0; segments of 3 and 4 m give tails of 7, 4 and 0.
    // The path must have a corner, or size() - 1 would wrap.
    for (std::size_t i = corners.size() - 1; i-- > 0;)
        tails[i] = tails[i + 1] + glm::distance(corners[i], corners[i + 1]);
    // The first corner is the agent's own place on the mesh.
    next = corners.size() > 1 && glm::distance(Position(), corners[0]) <= kThere ? 1 : 0;
    // Once arrived is set, Advance returns before it touches pace, so pace is cleared here.
    // Otherwise it is kept, and planning again does not slow an agent on the move.
    arrived = RemainingDistance() <= stoppingDistance + kThere;
    if (arrived) pace = 0;
}

void NavAgent::DropPath() {
    corners.clear();
    tails.clear();
    next = 0;
    arrived = true;
    pending = needsPlan = false;
}

Vec3 NavAgent::Heading(Vec3 position) const {
    if (corners.empty()) return Vec3{0};
    Vec3 ahead = Flat(corners[next] - position);
    // Standing on a corner gives no direction, so the corner after it is used.
    if (SquaredLength(ahead) < kThere * kThere && next + 1 < corners.size()) ahead = Flat(corners[next + 1] - position);
    return Normalized(ahead);
}

bool NavAgent::Crosses(const std::vector<std::pair<Vec2, Vec2>>& boxes) const {
    if (!IsWalking()) return false;
    Vec3 from = Position();
    for (std::size_t i = next; i < corners.size(); from = corners[i++]) {
        // Compares the bounds of each segment with the boxes, so a diagonal that only passes near
        // a box may count as crossing; the cost is a needless plan, never a missed one.
        const Vec2 low = glm::min(Vec2{from.x, from.z}, Vec2{corners[i].x, corners[i].z});
        const Vec2 high = glm::max(Vec2{from.x, from.z}, Vec2{corners[i].x, corners[i].z});
        for (const auto& [min, max] : boxes) {
            if (low.x <= max.x && high.x >= min.x && low.y <= max.y && high.y >= min.y) return true;
        }
    }
    return false;
}

void NavAgent::Advance(NavMesh& mesh, float delta) {
    if (!IsWalking()) {
        velocity = Vec3{0};
        return;
    }
    Object& object = GetObject();
    const Vec3 start = object.Position();
    const float left = std::max(RemainingDistance() - stoppingDistance, 0.0f);
    // The highest speed from which the agent can still brake within the distance left: at an
    // acceleration of 8, 0.25 m allows sqrt(2 * 8 * 0.25) = 2 m/s.
    const float wanted = stopped ? 0 : std::min(speed, std::sqrt(2 * acceleration * left));
    pace = acceleration > 0 ? MoveTowards(pace, wanted, acceleration * delta) : wanted;
    float step = std::min(pace * delta, left);
    const bool reaches = left <= kThere || (!stopped && step >= left - kThere);

    Vec3 at = start;
    // One step may pass several corners: with 0.5 m to go and a corner 0.2 m ahead, the agent
    // takes the corner and spends 0.3 m beyond it. A corner at zero distance is passed without
    // dividing by its length.
    while (step > 0) {
        const Vec3 ahead = corners[next] - at;
        const float length = glm::length(ahead);
        if (length > step) {
            at += ahead * (step / length);
            break;
        }
        at = corners[next];
        step -= length;
        if (next + 1 == corners.size()) break;
        ++next;
    }
    // Left out on the arriving frame, so that the agent ends on its path and not beside it.
    if (!reaches && SquaredLength(sidestep) * delta * delta > kLeastSidestep * kLeastSidestep) {
        at = mesh.MoveAlong(at, at + sidestep * delta);
    }

    if (at != start) object.SetPosition(at);
    // Needs a delta above zero. The sidestep is included, so other agents' avoidance sees the real
    // movement.
    velocity = (at - start) / delta;
    if (turns) Turn(at - start, delta);
    if (reaches) {
        arrived = true;
        pace = 0;
        velocity = Vec3{0};
    }
}

void NavAgent::Turn(Vec3 moved, float delta) {
    constexpr float kFacing = 0.99999f;  // cosine of the angle that counts as facing already
    const Vec3 way = Normalized(Flat(moved));
    // A purely vertical or tiny move has no usable direction, so the facing stays.
    if (SquaredLength(moved) < kThere * kThere * kThere || way == Vec3{0}) return;
    const Vec3 forward = GetObject().Forward();
    if (glm::dot(forward, way) >= kFacing) return;
    const float have = glm::degrees(std::atan2(forward.x, forward.z));
    const float want = glm::degrees(std::atan2(way.x, way.z));
    const float most = angularSpeed * delta;
    // The remainder picks the shorter way round: from 170 to -170 degrees the difference of -340
    // becomes 20.
    const float turn = std::clamp(std::remainder(want - have, 360.0f), -most, most);
    GetObject().SetRotation(AngleAxis(have + turn, kUp));
}

}  // namespace engine
