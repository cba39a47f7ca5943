/*
 * Wraps a dlopen handle with a single owner: reopening, move assignment and destruction close the
 * library held before, and failures come back as text.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

#include <utility>

namespace engine {

SharedLibrary::~SharedLibrary() {
  if (handle_) dlclose(handle_);
}

SharedLibrary::SharedLibrary(SharedLibrary&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

SharedLibrary& SharedLibrary::operator=(SharedLibrary&& other) noexcept {
  if (this != &other) {
    if (handle_) dlclose(handle_);
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

bool SharedLibrary::Open(const std::string& name, std::string& error) {
  // Addresses found in the previous library must not be used after this.
  if (handle_) dlclose(handle_);
  // RTLD_NOW makes unresolved functions fail here instead of at a later call.
  handle_ = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_) return true;
  const char* reason = dlerror();
  error = reason ? reason : name + ": cannot be opened";
  return false;
}

void* SharedLibrary::Find(const char* symbol, std::string& error) const {
  if (!handle_) {
    error = std::string(symbol) + ": the library is not open";
    return nullptr;
  }
  // Discards an older message, so the one read below belongs to this lookup.
  dlerror();
  void* address = dlsym(handle_, symbol);
  if (!address) {
    const char* reason = dlerror();
    error = reason ? reason : std::string(symbol) + ": not found";
  }
  return address;
}

}  // namespace engine
