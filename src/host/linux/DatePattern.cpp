/*
 * Translates a strftime date format into the program's own d/m/y pattern. The tokens first become
 * pieces: fields, literal text, and markers for conversions the pattern cannot express. The
 * markers are then removed together with the separators that belonged to them, and the remaining
 * pieces are joined, with literals converted to Latin-1 and quoted where needed. A format without
 * any day, month or year field gives no pattern.
 */
#include "DatePattern.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "StrftimeTokens.h"

namespace marqel::linuxhost {
namespace {

// Left stays in the list as a placeholder until RemoveLeftOut, because its position decides which
// separators go with it.
enum class PieceKind { Field, Literal, Left };

struct Piece {
  PieceKind Kind = PieceKind::Literal;
  std::string Text;
};

Piece Field(std::string text) { return {PieceKind::Field, std::move(text)}; }
Piece Literal(std::string text) { return {PieceKind::Literal, std::move(text)}; }

// The pattern has no padding with spaces, so "_" is treated like "-" and gives the short field.
bool DropsLeadingZero(char padding) { return padding == '-' || padding == '_'; }

void AppendDatePieces(const std::vector<StrftimeToken>& tokens, std::vector<Piece>& pieces) {
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const StrftimeToken& token = tokens[i];
    switch (token.Conversion) {
      case 0: pieces.push_back(Literal(token.Literal)); break;
      // The shorthand is expanded into separate pieces so that later steps see its fields and
      // separators like any others.
      case 'D': pieces.insert(pieces.end(), {Field("mm"), Literal("/"), Field("dd"), Literal("/"), Field("yy")}); break;
      case 'F': pieces.insert(pieces.end(), {Field("yyyy"), Literal("-"), Field("mm"), Literal("-"), Field("dd")}); break;
      case 'd': pieces.push_back(Field(DropsLeadingZero(token.Padding) ? "d" : "dd")); break;
      // Unlike %d, %e has no leading zero by default, so only an explicit "0" flag gives "dd".
      case 'e': pieces.push_back(Field(token.Padding == '0' ? "dd" : "d")); break;
      case 'm': pieces.push_back(Field(DropsLeadingZero(token.Padding) ? "m" : "mm")); break;
      // Month names become the month number: "%d %b %Y" gives "dd mm yyyy".
      case 'b': case 'B': case 'h': pieces.push_back(Field("mm")); break;
      case 'y': pieces.push_back(Field("yy")); break;
      case 'Y': case 'G': pieces.push_back(Field("yyyy")); break;
      case 'C':  // the century followed by the year in it is the whole year
        if (i + 1 < tokens.size() && tokens[i + 1].Conversion == 'y') {
          pieces.push_back(Field("yyyy"));
          ++i;
        } else {
          pieces.push_back({PieceKind::Left, {}});
        }
        break;
      default: pieces.push_back({PieceKind::Left, {}}); break;
    }
  }
}

// First and Last are meaningful only when Any is true.
struct FieldSpan {
  std::size_t First = 0;
  std::size_t Last = 0;
  bool Any = false;
};

FieldSpan FindFields(const std::vector<Piece>& pieces) {
  FieldSpan span;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].Kind != PieceKind::Field) continue;
    if (!span.Any) span.First = i;
    span.Last = i;
    span.Any = true;
  }
  return span;
}

bool IsLiteral(const std::vector<Piece>& pieces, std::size_t i) {
  return i < pieces.size() && pieces[i].Kind == PieceKind::Literal;
}

// Takes out the conversions that are left out, with what ties them to the date: before the
// first field or after the last one, all that text; between two fields, the second of the two
// separators around it.
void RemoveLeftOut(std::vector<Piece>& pieces) {
  const FieldSpan fields = FindFields(pieces);
  if (!fields.Any) return;
  const auto at = [&](std::size_t index) { return pieces.begin() + static_cast<std::ptrdiff_t>(index); };
  const auto isLeft = [](const Piece& piece) { return piece.Kind == PieceKind::Left; };
  // The tail is cut before the head, since erasing at the front would shift the index in
  // fields.Last. Without a marker there, outer text stays: "%d.%m.%Y." keeps its final dot, while
  // "%a, %d.%m.%Y" loses "%a, ".
  if (std::any_of(at(fields.Last + 1), pieces.end(), isLeft)) pieces.erase(at(fields.Last + 1), pieces.end());
  if (std::any_of(pieces.begin(), at(fields.First), isLeft)) pieces.erase(pieces.begin(), at(fields.First));
  for (std::size_t i = 0; i < pieces.size();) {
    if (!isLeft(pieces[i])) {
      ++i;
      continue;
    }
    pieces.erase(at(i));
    // For "%d/%a/%m", removing the marker leaves two slashes side by side; the second goes, giving
    // "dd/mm". The index does not advance, so the piece that moved into this place is examined
    // next.
    if (i > 0 && IsLiteral(pieces, i - 1) && IsLiteral(pieces, i)) pieces.erase(at(i));
  }
}

bool NeedsQuotes(std::string_view text) {
  for (const char c : text) {
    // Unquoted letters could be read as fields by the formatter. The cast matters because isalpha
    // is undefined for negative char values.
    if (c == '"' || c == '\'' || std::isalpha(static_cast<unsigned char>(c)) != 0) return true;
  }
  return false;
}

// Literal text the date formatter copies as it stands: wrapped in double quotes, a double
// quote itself in single quotes.
std::string Quoted(std::string_view text) {
  if (!NeedsQuotes(text)) return std::string(text);
  std::string quoted;
  std::string run;
  // Ends the current double-quoted run; the text a"b thus becomes "a"'"'"b".
  const auto flush = [&] {
    if (!run.empty()) quoted += '"' + run + '"';
    run.clear();
  };
  for (const char c : text) {
    if (c == '"') {
      flush();
      quoted += "'\"'";
    } else {
      run += c;
    }
  }
  flush();
  return quoted;
}

}  // namespace

std::optional<std::string> ShortDatePattern(std::string_view dateFormat, TextEncoding encoding) {
  std::vector<Piece> pieces;
  AppendDatePieces(TokenizeStrftime(dateFormat), pieces);
  RemoveLeftOut(pieces);
  // Searched again because the removal has shifted the indexes.
  const FieldSpan fields = FindFields(pieces);
  if (!fields.Any) return std::nullopt;
  std::string pattern;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].Kind == PieceKind::Field) {
      pattern += pieces[i].Text;
      continue;
    }
    const auto latin1 = ToLatin1Exactly(pieces[i].Text, encoding);
    const bool betweenFields = i > fields.First && i < fields.Last;
    if (latin1) {
      pattern += Quoted(*latin1);
    } else if (betweenFields) {
      // Keeps neighbouring fields apart when their separator cannot be converted; outside the
      // fields such text is dropped. If all three literals of "%Y年%m月%d日" fail, the result is
      // "yyyy/mm/dd".
      pattern += '/';
    }
  }
  return pattern;
}

}  // namespace marqel::linuxhost
