#include "models/ChatModel.h"

namespace models {

ChatModel::ChatModel() = default;
ChatModel::~ChatModel() = default;

}  // namespace models
