// The event hub's page interface: the event type a page serves. The hub sets
// it before it hands the page its entry; a page serving one type asks the
// event-list model for its entry by it.
#pragma once

#include <string>

namespace view {

class IHuodongItem {
public:
    virtual ~IHuodongItem() = default;
    virtual const std::string& type() const = 0;
    virtual void setType(const std::string& type) = 0;

protected:
    IHuodongItem() = default;
};

// The type property for a page class: Item_New_X = HuodongItemType<X>.
template <class Page>
class HuodongItemType : public Page, public IHuodongItem {
public:
    const std::string& type() const override { return type_; }
    void setType(const std::string& type) override { type_ = type; }

private:
    std::string type_;
};

}  // namespace view
