/*
 * Builds a walkable mesh from plain triangles with Recast and answers position and path queries on
 * it with Detour. Build turns the triangles into voxels, regions, contours and polygons, packs
 * these into Detour's format and gives up with null as soon as a step it checks fails. A caller
 * therefore only ever gets a NavMesh whose mesh and query are both initialised. Queries first move
 * each position to the nearest point of the mesh within a tolerance.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace hg {
namespace {

// Limits both the polygons a path crosses and the corners it returns.
constexpr int kMaxPathLength = 256;
// A search that runs out of nodes ends with a partial way, which CalculatePath turns down.
constexpr int kMaxSearchNodes = 4096;
constexpr int kCornersPerPolygon = 6;
constexpr unsigned short kWalkableFlag = 1;
// How far the ends of a path may lie off the mesh.
constexpr float kPathEndTolerance = 1.0f;

// Recast's objects must go back through its own free functions and not through delete.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Converts the agent's sizes into whole cells, rounding to the strict side. With a cell size of
// 0.25, ch is 0.125: a height of 1.8 is 14.4 and becomes 15, a step of 0.4 is 3.2 and becomes 3,
// and a radius of 0.4 is 1.6 and becomes 2.
rcConfig MakeConfig(std::span<const glm::vec3> triangles, const NavMeshAgent& agent) {
  rcConfig config{};
  config.cs = agent.cellSize;
  config.ch = agent.cellSize / 2;
  config.walkableSlopeAngle = agent.slopeDegrees;
  config.walkableHeight = static_cast<int>(std::ceil(agent.height / config.ch));
  config.walkableClimb = static_cast<int>(std::floor(agent.stepHeight / config.ch));
  config.walkableRadius = static_cast<int>(std::ceil(agent.radius / config.cs));
  // Twelve world units, given in cells: 48 at a cell size of 0.25.
  config.maxEdgeLen = static_cast<int>(12 / config.cs);
  config.maxSimplificationError = 1.3f;
  // Region areas are counted in cells, so their real size grows with the square of the cell size:
  // 16 cells of 0.25 cover 1 square unit, and 400 cover 25.
  config.minRegionArea = 16;
  config.mergeRegionArea = 400;
  config.detailSampleDist = 6 * config.cs;
  config.detailSampleMaxError = config.ch;
  // Reads the first vertex, so the triangles must not be empty; Build checks that.
  rcCalcBounds(glm::value_ptr(triangles[0]), static_cast<int>(triangles.size()), config.bmin, config.bmax);
  config.bmax[1] += agent.height;
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
  return config;
}

// Turns the triangles into columns of open space and keeps those the agent fits in.
bool FindWalkableSpace(rcContext& context, const rcConfig& config, std::span<const glm::vec3> triangles,
                       rcCompactHeightfield& space) {
  Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
  if (!rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                           config.ch)) {
    return false;
  }
  const float steepest = std::cos(glm::radians(config.walkableSlopeAngle));
  // Vertices left over after the last full triangle are ignored.
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const glm::vec3 normal = glm::cross(triangles[i + 1] - triangles[i], triangles[i + 2] - triangles[i]);
    // Compares the slope without normalising, so a triangle without area gives 0 > 0 and is not
    // walkable. The winding matters: a floor whose normal points down is not walkable either.
    const bool walkable = normal.y > steepest * glm::length(normal);
    // Steep triangles are added as well, because they still block the space that walls and slopes
    // take up.
    rcRasterizeTriangle(&context, glm::value_ptr(triangles[i]), glm::value_ptr(triangles[i + 1]),
                        glm::value_ptr(triangles[i + 2]), walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *solid,
                        config.walkableClimb);
  }
  // The order counts: this filter can make low obstacles walkable again, and the ledge filter
  // after it must have the last word on spans beside a drop.
  rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
  rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);
  // Shrinking the area by the agent's radius lets the path search treat the agent as a point and
  // still keep its body off the walls.
  return rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, space) &&
         rcErodeWalkableArea(&context, config.walkableRadius, space);
}

bool BuildPolygons(const rcConfig& config, std::span<const glm::vec3> triangles, rcPolyMesh& polygons,
                   rcPolyMeshDetail& detail) {
  // False turns off Recast's logging and timers.
  rcContext context(false);
  Owned<rcCompactHeightfield> space(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
  // Each step feeds the next, and && stops at the first failure; the regions, for one, need the
  // distance field. Geometry with nowhere to walk ends with no polygons and counts as a failure
  // too.
  return FindWalkableSpace(context, config, triangles, *space) && rcBuildDistanceField(&context, *space) &&
         rcBuildRegions(&context, *space, 0, config.minRegionArea, config.mergeRegionArea) &&
         rcBuildContours(&context, *space, config.maxSimplificationError, config.maxEdgeLen, *contours) &&
         rcBuildPolyMesh(&context, *contours, kCornersPerPolygon, polygons) && polygons.npolys > 0 &&
         rcBuildPolyMeshDetail(&context, polygons, *space, config.detailSampleDist, config.detailSampleMaxError,
                               detail);
}

struct Nearest {
  dtPolyRef polygon = 0;
  glm::vec3 point{};
};

std::optional<Nearest> FindNearest(const dtNavMeshQuery& query, glm::vec3 position, float maxDistance) {
  const dtQueryFilter filter;
  const glm::vec3 extents(maxDistance);
  Nearest nearest;
  // Searches a box, whose corners lie farther off than maxDistance, so the distance is checked
  // again below. With a maxDistance of 1, a point off by (0.9, 0, 0.9) is inside the box but about
  // 1.27 away and is refused. Polygon 0 means that nothing was found.
  query.findNearestPoly(glm::value_ptr(position), glm::value_ptr(extents), &filter, &nearest.polygon,
                        glm::value_ptr(nearest.point));
  if (nearest.polygon == 0 || glm::distance(position, nearest.point) > maxDistance) {
    return std::nullopt;
  }
  return nearest;
}

}  // namespace

NavMesh::NavMesh() : _mesh(dtAllocNavMesh(), dtFreeNavMesh), _query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {}

std::unique_ptr<NavMesh> NavMesh::Build(std::span<const glm::vec3> triangles, const NavMeshAgent& agent) {
  // A cell size of zero would be divided by in MakeConfig.
  if (triangles.size() < 3 || agent.cellSize <= 0) {
    return nullptr;
  }
  const rcConfig config = MakeConfig(triangles, agent);
  Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  if (!BuildPolygons(config, triangles, *polygons, *detail)) {
    return nullptr;
  }
  // Recast leaves the flags at zero, and Detour's default filter passes only polygons with a flag
  // set, so without this every query would come back empty.
  std::fill_n(polygons->flags, polygons->npolys, kWalkableFlag);

  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyAreas = polygons->areas;
  params.polyFlags = polygons->flags;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // Detour wants these three in world units, so they come from the agent and not from the config's
  // cell counts.
  params.walkableHeight = agent.height;
  params.walkableRadius = agent.radius;
  params.walkableClimb = agent.stepHeight;
  params.cs = config.cs;
  params.ch = config.ch;
  params.buildBvTree = true;
  rcVcopy(params.bmin, polygons->bmin);
  rcVcopy(params.bmax, polygons->bmax);

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    return nullptr;
  }
  std::unique_ptr<NavMesh> result(new NavMesh);
  // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds. Only after a failure is it
  // freed here; in the later failure below, result frees it along with the mesh.
  if (dtStatusFailed(result->_mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    return nullptr;
  }
  // The query keeps a bare pointer to the mesh, so the mesh has to live as long as the query does.
  if (dtStatusFailed(result->_query->init(result->_mesh.get(), kMaxSearchNodes))) {
    return nullptr;
  }
  return result;
}

std::optional<glm::vec3> NavMesh::SamplePosition(glm::vec3 position, float maxDistance) const {
  const auto nearest = FindNearest(*_query, position, maxDistance);
  return nearest ? std::optional(nearest->point) : std::nullopt;
}

// Leaves corners untouched when it answers false.
bool NavMesh::CalculatePath(glm::vec3 start, glm::vec3 end, std::vector<glm::vec3>& corners) const {
  const auto from = FindNearest(*_query, start, kPathEndTolerance);
  const auto to = FindNearest(*_query, end, kPathEndTolerance);
  if (!from || !to) {
    return false;
  }
  const dtQueryFilter filter;
  std::array<dtPolyRef, kMaxPathLength> corridor{};
  int length = 0;
  // Finds the polygons to cross; the corners come from the second step below.
  _query->findPath(from->polygon, to->polygon, glm::value_ptr(from->point), glm::value_ptr(to->point), &filter,
                   corridor.data(), &length, kMaxPathLength);
  // An unreachable end yields the way to the closest polygon instead of a failure.
  if (length == 0 || corridor[length - 1] != to->polygon) {
    // A way across more than kMaxPathLength polygons ends here too, since the shortened corridor
    // does not reach the end's polygon.
    return false;
  }
  std::array<glm::vec3, kMaxPathLength> points{};
  int count = 0;
  // Pulls the way tight through the corridor, so corners appear only where it has to bend. Detour
  // writes plain floats, which fits because a glm::vec3 is three packed floats.
  _query->findStraightPath(glm::value_ptr(from->point), glm::value_ptr(to->point), corridor.data(), length,
                           glm::value_ptr(points[0]), nullptr, nullptr, &count, kMaxPathLength);
  // The first and last corners are the ends as moved onto the mesh, which may lie up to
  // kPathEndTolerance from those asked for.
  corners.assign(points.begin(), points.begin() + count);
  return true;
}

}  // namespace hg
