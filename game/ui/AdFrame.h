#pragma once
#include <vector>

#include "engine/scene/Component.h"

class Graphic;

// The window a result screen keeps for its rectangle ad (the "広告" frame): its shade, frame
// and label are shown only while an ad is on screen over it, so a screen whose rectangle
// did not fill, or whose video was declined, shows no empty grey box. Only what is drawn
// changes: the window keeps its place and what it lets through. On the AD object of the
// cleared, missed and retry screens (scene files).
class AdFrame : public Component {
 public:
  // Whether an ad is shown over the frame now.
  bool AdShown() const;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Show(bool shown);

  std::vector<std::pair<Graphic*, float>> _graphics;  // with their own alpha
  int _shown = -1;
};
