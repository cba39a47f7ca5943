/*
 * Wraps ad callbacks so that a call on an SDK's thread only posts the real work to the main-thread
 * queue.
 */
#include "platform/services/ads/MainThreadAdCallbacks.h"

#include <utility>

namespace engine {

namespace {

// The arguments are copied into the posted action: the SDK's own may be gone by the next frame.
template <class... Args>
std::function<void(const Args&...)> Posting(MainThreadQueue& queue, std::function<void(const Args&...)> f) {
  // An empty callback stays empty, so a provider's test for a set callback still works and no
  // empty function is posted, which would throw when the queue runs it.
  if (!f) return nullptr;
  // The queue is held by reference, but f is copied into each action, so a posted action does not
  // need this wrapper to stay alive.
  return [&queue, f = std::move(f)](const Args&... args) { queue.Post([f, args...] { f(args...); }); };
}

std::function<void()> Posting(MainThreadQueue& queue, std::function<void()> f) {
  if (!f) return nullptr;
  return [&queue, f = std::move(f)] { queue.Post(f); };
}

}  // namespace

RewardedAdCallbacks OnMainThread(MainThreadQueue& queue, RewardedAdCallbacks c) {
  RewardedAdCallbacks posted;
  posted.onLoaded = Posting(queue, std::move(c.onLoaded));
  posted.onLoadFailed = Posting(queue, std::move(c.onLoadFailed));
  posted.onOpened = Posting(queue, std::move(c.onOpened));
  posted.onClosed = Posting(queue, std::move(c.onClosed));
  posted.onFailedToShow = Posting(queue, std::move(c.onFailedToShow));
  posted.onRewarded = Posting(queue, std::move(c.onRewarded));
  posted.onPaid = Posting(queue, std::move(c.onPaid));
  return posted;
}

std::function<void(const AdapterStates&)> OnMainThread(MainThreadQueue& queue,
                                                       std::function<void(const AdapterStates&)> done) {
  return Posting(queue, std::move(done));
}

}  // namespace engine
