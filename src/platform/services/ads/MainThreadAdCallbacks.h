#pragma once
#include <functional>

#include "platform/MainThreadQueue.h"
#include "platform/services/ads/AdsSdk.h"

namespace engine {

/// Callbacks that, called on any thread, post the given ones to the main-thread queue: they run
/// at its next Drain (the start of the next frame), in the order they were called. The queue
/// must outlive the returned callbacks.
RewardedAdCallbacks OnMainThread(MainThreadQueue& queue, RewardedAdCallbacks callbacks);
std::function<void(const AdapterStates&)> OnMainThread(MainThreadQueue& queue,
                                                       std::function<void(const AdapterStates&)> done);

}  // namespace engine
