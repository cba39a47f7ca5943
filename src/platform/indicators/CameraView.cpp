/*
 * Copies a camera's pose without its shakeOffset, and leaves `aspect` at 0 so that Aspect()
 * derives it from the screen size.
 */
#include "platform/indicators/CameraView.h"

#include "platform/Transform.h"
#include "platform/graphics/Camera.h"

namespace engine {

CameraView CameraView::FromCamera(const Camera& camera, const Vec2& screenSize) {
  CameraView view;
  view.position = camera.transform()->position();
  view.rotation = camera.transform()->rotation();
  view.fieldOfView = camera.fieldOfView;
  view.screenSize = screenSize;
  return view;
}

}  // namespace engine
