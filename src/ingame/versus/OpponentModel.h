#pragma once
// A simulated opponent's behaviour, asked once per node of the play in chart
// order: whether it misses the node, and how likely a hit is perfect.
namespace vt {

class OpponentModel {
 public:
  virtual ~OpponentModel() = default;
  virtual bool IsMiss(int currCombo) = 0;
  // Percent 0..100 of the hits that are perfect.
  virtual int PerfectPercent() = 0;
};

// The engine's rounding: to the nearest integer, halves to the even neighbour.
int NearestEven(double x);

}  // namespace vt
