// The contract of a plain grid's cells: a display object made without
// arguments that shows one data row; and the cell class a grid is given.
#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace rt {
class DisplayObject;
}

namespace ui {

// Misuse of a grid or a badly drawn cell class: a cell that measures 0 along
// the list, a cell class given twice, rows before the cell class.
class GridError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class IGridItem {
public:
    virtual ~IGridItem() = default;
    // Fills the cell with one data row (a null row is never loaded).
    virtual void loadData(const std::any& row) = 0;
    virtual void destory() = 0;

protected:
    IGridItem() = default;
};

// The readable name of a C++ class, for error messages.
std::string gridClassName(const std::type_info& type);

// A cell class: its name and a way to make a cell, which the grid then reads
// through the interface I.
template <class I>
struct GridCellClass {
    std::string name;
    std::function<std::shared_ptr<rt::DisplayObject>()> create;

    explicit operator bool() const { return static_cast<bool>(create); }

    template <class T>
    requires std::derived_from<T, rt::DisplayObject> && std::derived_from<T, I>
    static GridCellClass of() {
        return {gridClassName(typeid(T)),
                [] { return std::static_pointer_cast<rt::DisplayObject>(std::make_shared<T>()); }};
    }
};

using GridItemClass = GridCellClass<IGridItem>;

}  // namespace ui
