#pragma once

namespace engine {

/// How a navmesh is voxelised. Distances are metres, angles degrees.
struct NavMeshBuildSettings {
  float agentRadius = 0.4f;
  float agentHeight = 1.8f;
  /// Highest step an agent walks up or down.
  float agentMaxClimb = 0.35f;
  float agentMaxSlope = 45;
  float cellSize = 0.1f;
  float cellHeight = 0.05f;
  /// Cells eroded beyond the agent radius. At 0.1 m cells, one more closes a 1 m doorway to a
  /// 0.4 m agent; the stalls a narrow doorway can cause are handled by the agents instead.
  int extraErosionCells = 0;
  /// Islands smaller than this (m²) are dropped; regions smaller than the merge area are joined.
  float minRegionArea = 0.6f;
  float mergeRegionArea = 4;
  float maxEdgeLength = 12;
  /// Cells a simplified border may stray from the voxel outline.
  float maxSimplificationError = 1.3f;
  /// Height detail sampling, in cells (never under 0.9 m), and its largest error, in cell heights.
  float detailSampleDistance = 6;
  float detailSampleMaxError = 1;
};

}  // namespace engine
