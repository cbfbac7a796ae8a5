/*
 * Copies a card's four stats into a separately owned record.
 */
#include "models/CardProperty.h"

namespace models {

std::shared_ptr<CardProperty> CardProperty::clone() const {
    return std::make_shared<CardProperty>(*this);
}

}  // namespace models
