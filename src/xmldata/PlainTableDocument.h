// A one-pass reader of the plain form in which data tables are written: an
// optional UTF-8 declaration, comments, one root element whose children are
// empty `node` elements with quoted attributes, white space between, and the
// five predefined entities in values. It records each attribute's name and
// value in place and refuses everything else, which the full XML parser then
// reads, so a document it accepts gives exactly the full parser's rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "xmldata/TableSource.h"

namespace xmldata {

class PlainTableDocument {
public:
    using Attribute = AttributeText;

    // Reads the bytes, which must outlive the document. False when the
    // document is not entirely of the plain form (it may still be good XML
    // of another form, or not XML at all): nothing is kept then.
    bool read(std::string_view bytes);

    std::size_t rowCount() const { return rowEnds_.size(); }
    // The attributes of row i, in document order.
    const Attribute* rowBegin(std::size_t i) const { return attributes_.data() + (i ? rowEnds_[i - 1] : 0); }
    const Attribute* rowEnd(std::size_t i) const { return attributes_.data() + rowEnds_[i]; }
    RowsInPlace rows() const { return {attributes_.data(), rowEnds_.data(), rowEnds_.size()}; }

private:
    enum class Tag { SelfClosed, Open, Refused };
    // Each reads from `at` and moves it past what it read; nullptr (or
    // Refused) for a construct of another form.
    Tag attributes(const char*& at, bool keep);
    const char* value(const char* at, const char* stop, char quote, Attribute& attribute);
    const char* skipComment(const char* at) const;

    const char* end_ = nullptr;
    std::vector<Attribute> attributes_;
    std::vector<std::uint32_t> rowEnds_;
    // Values with entities, resolved; sized for the whole document at the
    // first one, so the values already kept never move.
    std::unique_ptr<char[]> resolved_;
    std::size_t resolvedSize_ = 0;
    std::size_t documentSize_ = 0;
};

}  // namespace xmldata
