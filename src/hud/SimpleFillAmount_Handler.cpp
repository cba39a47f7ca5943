/*
 * Polls an image's fill and finishes once it passes 0.95. FillingAmountStatus(true) has to come
 * before StartFilling, since Watch ends at once when it is not armed; FillAmountAdder raises the
 * fill from outside meanwhile.
 */
#include "hud/SimpleFillAmount_Handler.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"

namespace game {

void SimpleFillAmount_Handler::Describe(engine::TypeBuilder<SimpleFillAmount_Handler>& t) {
  t.Field("FillingImage", &SimpleFillAmount_Handler::FillingImage)
      .Field("disableFillAmount", &SimpleFillAmount_Handler::disableFillAmount)
      .Field("FillingComplete", &SimpleFillAmount_Handler::FillingComplete)
      .Operation("FillAmountAdder", &SimpleFillAmount_Handler::FillAmountAdder)
      .Operation("StartFilling", &SimpleFillAmount_Handler::StartFilling);
}

void SimpleFillAmount_Handler::FillAmountAdder() {
  if (FillingImage) FillingImage->SetFillAmount(FillingImage->fillAmount() + 0.01f);
}

void SimpleFillAmount_Handler::FillingAmountStatus(bool temp) { disableFillAmount = temp; }

void SimpleFillAmount_Handler::StartFilling() { StartCoroutine(Watch()); }

engine::Routine SimpleFillAmount_Handler::Watch() {
  if (!FillingImage) co_return;
  const float fill = FillingImage->fillAmount();
  if (fill > 0.95f && disableFillAmount) {
    // Disarmed before the calls run, so a watch started from them ends at once.
    disableFillAmount = false;
    FillingImage->gameObject()->SetActive(false);
    engine::InvokeAll(FillingComplete, "FillingComplete");
    // Empties the image for the next run.
    FillingImage->SetFillAmount(0);
    gameObject()->SetActive(false);
  } else if (fill < 0.95f && disableFillAmount) {
    // Looks again in a fresh coroutine 0.1 seconds later.
    co_await engine::WaitForSeconds(0.1);
    StartFilling();
  }
}

}  // namespace game
