/*
 * Reads a text file into a list of trimmed lines and a map keyed by what precedes each line's
 * first "=", both of which grow with every read until Dispose empties them.
 */
#include "framework/foundation/storage/txt_data_parser.h"

#include "framework/core/log/log_util.h"
#include "framework/foundation/text/text_encoding.h"
#include "platform/base/text.h"

namespace banyox {
namespace {

std::vector<std::string> Lines(std::string_view text) {
    // The pairs go first; otherwise each "\r\n" would become two line ends with an empty line
    // between.
    auto lines = platform::Split(platform::ReplaceAll(platform::ReplaceAll(text, "\r\n", "\n"), "\r", "\n"), '\n');
    // The last line's end does not begin another.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

}  // namespace

void TxtDataParser::Read(const std::string& path) {
    try {
        const std::string text = DecodeText(AsBytes(platform::ReadFile(path)));
        for (const std::string& line : Lines(WithoutByteOrderMark(text))) AddLine(platform::Trim(line));
    } catch (const std::exception& error) {
        LogUtil::LogError(error.what());
        throw;
    }
}

void TxtDataParser::AddLine(std::string_view line) {
    lineList_.emplace_back(line);
    const std::vector<std::string> pieces = platform::Split(line, '=');
    if (keyDic_.contains(pieces[0])) throw Error(Format("The key \"{0}\" is repeated", pieces[0]));
    // "a=1=2" gives the key "a" with "1" and "2"; a line without "=" is itself a key with no
    // pieces.
    keyDic_[pieces[0]].assign(pieces.begin() + 1, pieces.end());
}

void TxtDataParser::Dispose() {
    lineList_.clear();
    keyDic_.clear();
}

}  // namespace banyox
