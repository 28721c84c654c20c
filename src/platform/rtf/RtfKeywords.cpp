/*
 * Maps control word names to the Kw meanings that the RTF reader switches on. The table is built
 * once, on the first lookup, as a hash map keyed by views of string literals. Every name it does
 * not hold reads as Kw::Unknown.
 */
#include "RtfKeywords.h"

#include <string_view>
#include <unordered_map>

namespace tess::rtf {
namespace {

// A function-local static, built on the first call under C++'s thread-safe initialisation of
// statics and kept for the process; its string_view keys point at literals, which live as long as
// the program.
const std::unordered_map<std::string_view, Kw>& keywords()
{
    // Names match exactly and case-sensitively, so "mmathPr" must keep its capital. Many names
    // share one meaning: every underline kind reads as Ul, "striked" as Strike, "lin" and "rin" as
    // Li and Ri, and "qd" as Qj. The nested cell and row words read as Cell and Row, "levelnfcn"
    // as Levelnfc, and all metafile kinds as Metafile, which the reader shows as a placeholder.
    // "leveltext" keeps its own meaning among the skipped destinations because the reader reads a
    // level's label. "levelnumbers" is skipped, since the reader finds the number places inside
    // the label itself.
    static const std::unordered_map<std::string_view, Kw> table = {
        {"rtf", Kw::Rtf}, {"ansi", Kw::Ansi}, {"mac", Kw::Mac}, {"pc", Kw::Pc}, {"pca", Kw::Pca},
        {"ansicpg", Kw::Ansicpg}, {"deff", Kw::Deff},
        {"fonttbl", Kw::Fonttbl}, {"colortbl", Kw::Colortbl}, {"pict", Kw::Pict},
        {"shppict", Kw::Shppict}, {"nonshppict", Kw::Nonshppict}, {"pn", Kw::Pn}, {"pntext", Kw::Pntext},
        {"pntxta", Kw::Pntxta}, {"pntxtb", Kw::Pntxtb}, {"listtext", Kw::Listtext},
        {"listtable", Kw::Listtable}, {"listoverridetable", Kw::Listoverridetable},
        {"list", Kw::List}, {"listlevel", Kw::Listlevel}, {"listoverride", Kw::Listoverride},
        {"upr", Kw::Upr}, {"ud", Kw::Ud},
        // Destinations that hold no body text, starred or not. A field's instruction is
        // one; its result is read as text.
        {"fldinst", Kw::SkipDestination}, {"stylesheet", Kw::SkipDestination}, {"info", Kw::SkipDestination},
        {"header", Kw::SkipDestination}, {"headerl", Kw::SkipDestination},
        {"headerr", Kw::SkipDestination}, {"headerf", Kw::SkipDestination},
        {"footer", Kw::SkipDestination}, {"footerl", Kw::SkipDestination},
        {"footerr", Kw::SkipDestination}, {"footerf", Kw::SkipDestination},
        {"footnote", Kw::SkipDestination}, {"annotation", Kw::SkipDestination},
        {"xe", Kw::SkipDestination}, {"tc", Kw::SkipDestination}, {"tcn", Kw::SkipDestination},
        {"txe", Kw::SkipDestination}, {"rxe", Kw::SkipDestination},
        {"filetbl", Kw::SkipDestination}, {"revtbl", Kw::SkipDestination},
        {"rsidtbl", Kw::SkipDestination}, {"objdata", Kw::SkipDestination},
        {"objclass", Kw::SkipDestination}, {"objname", Kw::SkipDestination},
        {"leveltext", Kw::Leveltext}, {"levelnumbers", Kw::SkipDestination},
        {"listname", Kw::SkipDestination}, {"shpinst", Kw::SkipDestination},
        {"ftnsep", Kw::SkipDestination}, {"ftnsepc", Kw::SkipDestination},
        {"ftncn", Kw::SkipDestination}, {"aftnsep", Kw::SkipDestination},
        {"aftnsepc", Kw::SkipDestination}, {"aftncn", Kw::SkipDestination},
        {"pgdsctbl", Kw::SkipDestination}, {"template", Kw::SkipDestination},
        {"author", Kw::SkipDestination}, {"operator", Kw::SkipDestination},
        {"title", Kw::SkipDestination}, {"subject", Kw::SkipDestination},
        {"keywords", Kw::SkipDestination}, {"doccomm", Kw::SkipDestination},
        {"comment", Kw::SkipDestination}, {"company", Kw::SkipDestination},
        {"pnseclvl", Kw::SkipDestination}, {"bkmkstart", Kw::SkipDestination},
        {"bkmkend", Kw::SkipDestination}, {"falt", Kw::SkipDestination},
        {"panose", Kw::SkipDestination}, {"fontemb", Kw::SkipDestination},
        {"fontfile", Kw::SkipDestination}, {"datafield", Kw::SkipDestination},
        {"formfield", Kw::SkipDestination}, {"themedata", Kw::SkipDestination},
        {"colorschememapping", Kw::SkipDestination}, {"latentstyles", Kw::SkipDestination},
        {"datastore", Kw::SkipDestination}, {"xmlnstbl", Kw::SkipDestination},
        {"generator", Kw::SkipDestination}, {"listpicture", Kw::SkipDestination},
        {"nesttableprops", Kw::SkipDestination}, {"nonesttables", Kw::SkipDestination},
        {"atnid", Kw::SkipDestination}, {"atnauthor", Kw::SkipDestination},
        {"atrfstart", Kw::SkipDestination}, {"atrfend", Kw::SkipDestination},
        {"userprops", Kw::SkipDestination}, {"docvar", Kw::SkipDestination},
        {"blipuid", Kw::SkipDestination}, {"picprop", Kw::SkipDestination},
        {"mmathPr", Kw::SkipDestination}, {"wgrffmtfilter", Kw::SkipDestination},
        {"protusertbl", Kw::SkipDestination}, {"passwordhash", Kw::SkipDestination},
        // font and colour tables
        {"f", Kw::F}, {"fcharset", Kw::Fcharset}, {"cpg", Kw::Cpg},
        {"red", Kw::Red}, {"green", Kw::Green}, {"blue", Kw::Blue},
        // character
        {"plain", Kw::Plain}, {"b", Kw::B}, {"i", Kw::I},
        {"ul", Kw::Ul}, {"uld", Kw::Ul}, {"uldb", Kw::Ul}, {"ulw", Kw::Ul}, {"ulwave", Kw::Ul},
        {"uldash", Kw::Ul}, {"uldashd", Kw::Ul}, {"uldashdd", Kw::Ul}, {"ulth", Kw::Ul},
        {"ulhwave", Kw::Ul}, {"ulldash", Kw::Ul}, {"ulthd", Kw::Ul}, {"ulthdash", Kw::Ul},
        {"ulthdashd", Kw::Ul}, {"ulthdashdd", Kw::Ul}, {"ulthldash", Kw::Ul}, {"ululdbwave", Kw::Ul},
        {"ulnone", Kw::Ulnone}, {"strike", Kw::Strike}, {"striked", Kw::Strike},
        {"fs", Kw::Fs}, {"cf", Kw::Cf}, {"up", Kw::Up}, {"dn", Kw::Dn}, {"super", Kw::Super},
        {"sub", Kw::Sub}, {"nosupersub", Kw::Nosupersub}, {"v", Kw::V},
        // paragraph
        {"pard", Kw::Pard}, {"ql", Kw::Ql}, {"qr", Kw::Qr}, {"qc", Kw::Qc}, {"qj", Kw::Qj},
        {"qd", Kw::Qj}, {"li", Kw::Li}, {"lin", Kw::Li}, {"ri", Kw::Ri}, {"rin", Kw::Ri},
        {"fi", Kw::Fi}, {"sb", Kw::Sb}, {"sa", Kw::Sa}, {"sl", Kw::Sl}, {"slmult", Kw::Slmult},
        {"ls", Kw::Ls}, {"ilvl", Kw::Ilvl}, {"rtlpar", Kw::Rtlpar}, {"ltrpar", Kw::Ltrpar},
        // special characters
        {"par", Kw::Par}, {"line", Kw::Line}, {"tab", Kw::Tab}, {"cell", Kw::Cell},
        {"nestcell", Kw::Cell}, {"row", Kw::Row}, {"nestrow", Kw::Row},
        {"emdash", Kw::Emdash}, {"endash", Kw::Endash}, {"emspace", Kw::Emspace},
        {"enspace", Kw::Enspace}, {"qmspace", Kw::Qmspace}, {"bullet", Kw::Bullet},
        {"lquote", Kw::Lquote}, {"rquote", Kw::Rquote}, {"ldblquote", Kw::Ldblquote},
        {"rdblquote", Kw::Rdblquote}, {"zwj", Kw::Zwj}, {"zwnj", Kw::Zwnj},
        {"ltrmark", Kw::Ltrmark}, {"rtlmark", Kw::Rtlmark}, {"u", Kw::U}, {"uc", Kw::Uc},
        // pictures
        {"pngblip", Kw::Pngblip}, {"jpegblip", Kw::Jpegblip}, {"dibitmap", Kw::Dibitmap},
        {"wbitmap", Kw::Wbitmap}, {"wmetafile", Kw::Metafile}, {"emfblip", Kw::Metafile},
        {"macpict", Kw::Metafile}, {"pmmetafile", Kw::Metafile},
        {"picw", Kw::Picw}, {"pich", Kw::Pich}, {"picwgoal", Kw::Picwgoal},
        {"pichgoal", Kw::Pichgoal}, {"picscalex", Kw::Picscalex}, {"picscaley", Kw::Picscaley},
        {"picbpp", Kw::Picbpp}, {"picwbmp", Kw::Picwbmp},
        // classic numbering
        {"pnlvlblt", Kw::Pnlvlblt}, {"pnlvlbody", Kw::Pnlvlbody}, {"pnlvlcont", Kw::Pnlvlcont},
        {"pnlvl", Kw::Pnlvl}, {"pndec", Kw::Pndec}, {"pnucltr", Kw::Pnucltr},
        {"pnlcltr", Kw::Pnlcltr}, {"pnucrm", Kw::Pnucrm}, {"pnlcrm", Kw::Pnlcrm},
        // list table
        {"listid", Kw::Listid}, {"levelnfc", Kw::Levelnfc}, {"levelnfcn", Kw::Levelnfc},
    };
    // A reference to the static is returned, so no copy is made per lookup.
    return table;
}

}  // namespace

// The view holds the control word's letters as the tokenizer found them; an empty view, or any
// name not listed, is simply not found.
Kw lookup(QByteArrayView word)
{
    const auto& table = keywords();
    // A string_view built from data and size needs no terminating null, so a view into the middle
    // of the input works as a key.
    const auto it = table.find(std::string_view(word.data(), size_t(word.size())));
    // Unknown words are ignored by the reader, and a starred destination that opens with one is
    // skipped together with its whole group.
    return it == table.end() ? Kw::Unknown : it->second;
}

}  // namespace tess::rtf
