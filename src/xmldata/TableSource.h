// What the registry reads from one table document: its row elements in
// document order, each a list of (attribute name, text) pairs, entities
// already resolved. Keeps the registry independent of the XML library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

namespace xmldata {

// A non-owning reference to a callable, for visitors that are only called
// during the call they are passed to: no allocation and no type-erased copy,
// one indirect call per visit.
template <class Signature>
class FunctionRef;

template <class R, class... Args>
class FunctionRef<R(Args...)> {
public:
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> && std::is_invocable_r_v<R, F&, Args...>)
        FunctionRef(F&& f)  // NOLINT(google-explicit-constructor): stands in for a callable parameter
        : object_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
          call_([](void* object, Args... args) -> R {
              return (*static_cast<std::remove_reference_t<F>*>(object))(std::forward<Args>(args)...);
          }) {}

    R operator()(Args... args) const { return call_(object_, std::forward<Args>(args)...); }

private:
    void* object_;
    R (*call_)(void*, Args...);
};

// One attribute of a row held by its source: the name and the value (entities
// resolved), neither NUL-terminated.
struct AttributeText {
    const char* name;
    const char* value;
    std::uint32_t nameSize;
    std::uint32_t valueSize;
    std::string_view nameView() const { return {name, nameSize}; }
    std::string_view valueView() const { return {value, valueSize}; }
};

class RowAttributes {
public:
    using Visitor = FunctionRef<void(std::string_view name, std::string_view value)>;
    using TerminatedVisitor = FunctionRef<void(const char* name, const char* value)>;
    virtual ~RowAttributes() = default;
    virtual void forEach(const Visitor& visit) const = 0;
    // The same walk for a source that holds its texts NUL-terminated, which
    // spares measuring each one; false, with nothing visited, for a source
    // that does not (the reader then uses forEach).
    virtual bool forEachTerminated(const TerminatedVisitor&) const { return false; }
};

// Every row of a source that holds all attributes in one array: row i has
// [attributes + (i ? rowEnds[i - 1] : 0), attributes + rowEnds[i]).
struct RowsInPlace {
    const AttributeText* attributes = nullptr;
    const std::uint32_t* rowEnds = nullptr;
    std::size_t rows = 0;
};

class TableSource {
public:
    using RowVisitor = FunctionRef<void(const RowAttributes& row)>;
    virtual ~TableSource() = default;
    // False for a document that could not be read: it has no rows, and the
    // registry leaves the table it names as it was.
    virtual bool ok() const { return true; }
    // Calls visit once per direct `node` child of the root, in document order.
    virtual void forEachRow(const RowVisitor& visit) const = 0;
    // The number of rows forEachRow will visit when the source knows it
    // cheaply (the reader sizes its storage once), else 0.
    virtual std::size_t rowCountHint() const { return 0; }
    // For a source whose rows are one array (see RowsInPlace): sets *rows
    // and returns true, so the reader fills its rows without a call per row;
    // false (nothing set) for a source that does not.
    virtual bool rowsInPlace(RowsInPlace* /*rows*/) const { return false; }
};

}  // namespace xmldata
