#pragma once

#include <QByteArrayView>

#include <cstdint>

namespace tess::rtf {

// The control words the RTF reader acts on. Several words share one meaning (the
// underline kinds, the starred and plain destinations that hold no body text).
enum class Kw : uint16_t {
    Unknown,
    // document
    Rtf, Ansi, Mac, Pc, Pca, Ansicpg, Deff,
    // destinations
    Fonttbl, Colortbl, Pict, Shppict, Nonshppict, Pn, Pntext, Pntxta,
    Pntxtb, Listtext, Listtable, Listoverridetable, List, Listlevel, Listoverride, Leveltext, Upr, Ud,
    SkipDestination,  // known destinations whose content is never text
    // font table
    F, Fcharset, Cpg,
    // colour table
    Red, Green, Blue,
    // character
    Plain, B, I, Ul, Ulnone, Strike, Fs, Cf, Up, Dn, Super, Sub, Nosupersub, V,
    // paragraph
    Pard, Ql, Qr, Qc, Qj, Li, Ri, Fi, Sb, Sa, Sl, Slmult, Ls, Ilvl, Rtlpar, Ltrpar,
    // special characters
    Par, Line, Tab, Cell, Row, Emdash, Endash, Emspace, Enspace, Qmspace, Bullet, Lquote, Rquote,
    Ldblquote, Rdblquote, Zwj, Zwnj, Ltrmark, Rtlmark, U, Uc,
    // pictures
    Pngblip, Jpegblip, Dibitmap, Wbitmap, Metafile, Picw, Pich, Picwgoal, Pichgoal, Picscalex,
    Picscaley, Picbpp, Picwbmp,
    // classic numbering
    Pnlvlblt, Pnlvlbody, Pnlvlcont, Pnlvl, Pndec, Pnucltr, Pnlcltr, Pnucrm, Pnlcrm,
    // list table
    Listid, Levelnfc,
};

// The meaning of a control word's name; Unknown for any other word.
Kw lookup(QByteArrayView word);

}  // namespace tess::rtf
