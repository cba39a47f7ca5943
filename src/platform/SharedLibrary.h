#pragma once
#include <string>

namespace engine {

/// A shared library opened at run time, for optional features whose libraries are costly to load
/// at start (or may be missing): the feature opens it when first used.
class SharedLibrary {
 public:
  SharedLibrary() = default;
  ~SharedLibrary();
  SharedLibrary(SharedLibrary&& other) noexcept;
  SharedLibrary& operator=(SharedLibrary&& other) noexcept;
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  /// Opens `name` (a soname such as "libm.so.6"); false with the loader's reason in `error`.
  bool Open(const std::string& name, std::string& error);
  bool isOpen() const { return handle_ != nullptr; }
  /// The address of `symbol` in the library or the libraries it depends on; null with the
  /// reason in `error` when it has none.
  void* Find(const char* symbol, std::string& error) const;
  /// Finds `symbol` as a function of type F; false (and `error` set) when it is missing.
  template <class F>
  bool Bind(F*& function, const char* symbol, std::string& error) const {
    function = reinterpret_cast<F*>(Find(symbol, error));
    return function != nullptr;
  }

 private:
  void* handle_ = nullptr;
};

}  // namespace engine
