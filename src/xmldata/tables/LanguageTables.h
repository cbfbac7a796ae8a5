// Row classes of the text-keyed settings tables: language, const,
// const_backend and expression.
#pragma once

#include <string>

#include "xmldata/RowClass.h"

namespace xmldata {

#define NODE_LANGUAGE_FIELDS(F) F(std::string, id) F(std::string, value)
XMLDATA_ROW(Node_language, NODE_LANGUAGE_FIELDS)

#define NODE_CONST_FIELDS(F) F(std::string, id) F(double, value) F(std::string, desc)
XMLDATA_ROW(Node_const, NODE_CONST_FIELDS)

#define NODE_CONST_BACKEND_FIELDS(F) F(std::string, id) F(std::string, value) F(std::string, desc)
XMLDATA_ROW(Node_const_backend, NODE_CONST_BACKEND_FIELDS)

#define NODE_EXPRESSION_FIELDS(F) F(std::string, id) F(std::string, expression) F(std::string, desc)
XMLDATA_ROW(Node_expression, NODE_EXPRESSION_FIELDS)

// (table, table name with a capital first letter, key type)
#define XMLDATA_LANGUAGE_TABLES(X)               \
    X(const, Const, std::string)                 \
    X(const_backend, Const_backend, std::string) \
    X(expression, Expression, std::string)       \
    X(language, Language, std::string)

}  // namespace xmldata
