/*
 * Walks a metafile's records in order, following how the player fills its object table and what
 * its device context selects. Each record that would use a deleted object, or a slot of the wrong
 * kind, is rewritten in place. ObjectTable models the slots with a generation count per slot.
 * DeviceContext holds the current pen, brush, font and palette as Selections stamped with that
 * generation, so deleting a slot makes every earlier selection of it stale. A stack of saved
 * contexts follows SaveDC and RestoreDC. A dropped record gets SetRelAbs as its function and keeps
 * its size, so this walk and the player stay in step.
 */
#include "iconfile/MetafileRecords.h"

#include <QtEndian>
#include <array>
#include <vector>

namespace wmf {
namespace {

enum class ObjectKind { None, Pen, Brush, Font, Palette, Region };

// One slot of the object table; its generation changes whenever its object is deleted, so a
// selection made before then no longer matches it.
struct Slot {
    // None marks a free slot that create may fill.
    ObjectKind kind = ObjectKind::None;
    quint32 generation = 0;
};

// What the device context points at: a slot as it was when selected, or a stock object.
struct Selection {
    // -1, the initial value, names no slot, and stale never reports it.
    int slot = -1;
    quint32 generation = 0;
};

// Bit flags, since one record may read several objects, as Rectangle reads both pen and brush.
enum Use : unsigned { UsesPen = 1, UsesBrush = 2, UsesFont = 4, UsesPalette = 8 };

struct DeviceContext {
    Selection pen, brush, font, palette;
};

// The record functions this check knows.
enum Function : quint16 {
    EndOfFile = 0x0000,
    SaveDC = 0x001E,
    RealizePalette = 0x0035,
    SetPaletteEntries = 0x0037,
    CreatePalette = 0x00F7,
    InvertRegion = 0x012A,
    PaintRegion = 0x012B,
    SelectClipRegion = 0x012C,
    SelectObject = 0x012D,
    RestoreDC = 0x0127,
    ResizePalette = 0x0139,
    DibCreatePatternBrush = 0x0142,
    DeleteObject = 0x01F0,
    CreatePatternBrush = 0x01F9,
    LineTo = 0x0213,
    FillRegion = 0x0228,
    SelectPalette = 0x0234,
    CreatePenIndirect = 0x02FA,
    CreateFontIndirect = 0x02FB,
    CreateBrushIndirect = 0x02FC,
    Polygon = 0x0324,
    Polyline = 0x0325,
    Ellipse = 0x0418,
    FloodFill = 0x0419,
    Rectangle = 0x041B,
    FrameRegion = 0x0429,
    AnimatePalette = 0x0436,
    TextOut = 0x0521,
    PolyPolygon = 0x0538,
    ExtFloodFill = 0x0548,
    RoundRect = 0x061C,
    PatBlt = 0x061D,
    DrawText = 0x062F,
    CreateRegion = 0x06FF,
    Arc = 0x0817,
    Pie = 0x081A,
    Chord = 0x0830,
    BitBlt = 0x0922,
    DibBitBlt = 0x0940,
    ExtTextOut = 0x0A32,
    StretchBlt = 0x0B23,
    DibStretchBlt = 0x0B41,
    StretchDib = 0x0F43,
    // A record that Windows itself never acted on: the player passes over it.
    SetRelAbs = 0x0105,
};

// Which current objects a drawing record reads; any record not listed reads none of them.
unsigned usesOf(quint16 function) {
    switch (function) {
    case LineTo:
    case Polyline:
    case Arc:
        return UsesPen;
    case Polygon:
    case PolyPolygon:
    case Rectangle:
    case RoundRect:
    case Ellipse:
    case Pie:
    case Chord:
        return UsesPen | UsesBrush;
    case FloodFill:
    case ExtFloodFill:
    case PatBlt:
    case PaintRegion:
    case BitBlt:
    case DibBitBlt:
    case StretchBlt:
    case DibStretchBlt:
    case StretchDib:
        return UsesBrush;
    case TextOut:
    case ExtTextOut:
    case DrawText:
        return UsesFont;
    case RealizePalette:
    case SetPaletteEntries:
    case AnimatePalette:
    case ResizePalette:
        return UsesPalette;
    default:
        return 0;
    }
}

// Records that create an object, and the kind of object put in the slot they fill; other records
// create nothing.
std::optional<ObjectKind> createdKind(quint16 function) {
    switch (function) {
    case CreatePenIndirect:
        return ObjectKind::Pen;
    case CreateBrushIndirect:
    case CreatePatternBrush:
    case DibCreatePatternBrush:
        return ObjectKind::Brush;
    case CreateFontIndirect:
        return ObjectKind::Font;
    case CreatePalette:
        return ObjectKind::Palette;
    case CreateRegion:
        return ObjectKind::Region;
    default:
        return std::nullopt;
    }
}

class ObjectTable {
public:
    explicit ObjectTable(int size) : slots_(std::size_t(size)) {}

    // The slot the player fills: the first free one, none when the table is full.
    int create(ObjectKind kind) {
        // Returns -1 when the table is full; kind(-1) is None, so no later selection can pick it
        // up.
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].kind == ObjectKind::None) {
                slots_[i].kind = kind;
                return int(i);
            }
        return -1;
    }
    void remove(int slot) {
        if (holds(slot)) {
            slots_[std::size_t(slot)].kind = ObjectKind::None;
            // Bumping the generation makes every selection made before the deletion stale, even
            // after the slot is reused for an object of the same kind.
            ++slots_[std::size_t(slot)].generation;
        }
    }
    bool holds(int slot) const { return slot >= 0 && std::size_t(slot) < slots_.size(); }
    ObjectKind kind(int slot) const {
        return holds(slot) ? slots_[std::size_t(slot)].kind : ObjectKind::None;
    }
    bool is(int slot, ObjectKind kind) const {
        return kind != ObjectKind::None && this->kind(slot) == kind;
    }
    // Called only for slots that hold an object, so the index is in range.
    Selection select(int slot) const { return {slot, slots_[std::size_t(slot)].generation}; }
    // Stale means the selected slot has been deleted since, shown by a changed generation.
    bool stale(Selection selection) const {
        return selection.slot >= 0 &&
               (!holds(selection.slot) ||
                slots_[std::size_t(selection.slot)].generation != selection.generation);
    }

private:
    std::vector<Slot> slots_;
};

// True when any object the record reads is a stale selection.
bool staleUse(const ObjectTable& table, const DeviceContext& dc, unsigned uses) {
    return (uses & UsesPen && table.stale(dc.pen)) || (uses & UsesBrush && table.stale(dc.brush)) ||
           (uses & UsesFont && table.stale(dc.font)) ||
           (uses & UsesPalette && table.stale(dc.palette));
}

AppError tooDeep() {
    AppError error = errors::make(errors::invalidPicture);
    error.description +=
        QStringLiteral(": the metafile nests more than %1 saved states").arg(deepestSavedState);
    return error;
}

} // namespace

std::optional<AppError> neutraliseStaleObjects(QByteArray& bytes, qsizetype recordsAt) {
    // The standard header ahead of the records states the size of the object table.
    constexpr qsizetype objectCountAt = 10;
    // The standard header is 18 bytes and sits right before the records; its word at offset 10
    // gives the number of object slots.
    const qsizetype headerAt = recordsAt - 18;
    if (headerAt < 0 || recordsAt > bytes.size())
        return std::nullopt;
    ObjectTable table(qFromLittleEndian<quint16>(bytes.constData() + headerAt + objectCountAt));
    DeviceContext dc;
    std::vector<DeviceContext> saved;

    char* data = bytes.data();
    // Reads a parameter as a signed word; parameters follow the 3-word record header, so a record
    // of 4 words has parameter 0 only. A parameter the record lacks reads as -1, which names no
    // slot.
    const auto parameter = [&](qsizetype record, quint32 words, int index) -> int {
        const qsizetype at = record + 6 + qsizetype(index) * 2;
        if (quint32(index) + 3 >= words || at + 2 > bytes.size())
            return -1;
        return qFromLittleEndian<qint16>(data + at);
    };

    qsizetype at = recordsAt;
    while (at + 6 <= bytes.size()) {
        const quint32 words = qFromLittleEndian<quint32>(data + at);
        const quint16 function = qFromLittleEndian<quint16>(data + at + 4);
        // A record under three words could not advance the walk, so it ends it, as the end-of-file
        // record does.
        if (words < 3 || function == EndOfFile)
            break;
        // Uses are checked against the context as it stood before this record changes it.
        bool skip = staleUse(table, dc, usesOf(function));
        // Creation is handled for each creating record before the switch, so slot numbers stay in
        // step with the table the player fills.
        if (const std::optional<ObjectKind> kind = createdKind(function)) {
            const int slot = table.create(*kind);
            // The player makes a new font the current one at once.
            if (*kind == ObjectKind::Font && slot >= 0)
                dc.font = table.select(slot);
        }
        switch (function) {
        case DeleteObject:
            table.remove(parameter(at, words, 0));
            break;
        case SelectObject: {
            const int slot = parameter(at, words, 0);
            // Only objects in the table can be selected here: an empty or out-of-range slot, or a
            // palette, which needs SelectPalette, drops the record.
            switch (table.kind(slot)) {
            case ObjectKind::Pen:
                dc.pen = table.select(slot);
                break;
            case ObjectKind::Brush:
                dc.brush = table.select(slot);
                break;
            case ObjectKind::Font:
                dc.font = table.select(slot);
                break;
            case ObjectKind::Region:
                // A selected region is not tracked in the context, so it is accepted without
                // change.
                break;
            default:
                skip = true;
            }
            break;
        }
        case SelectPalette: {
            const int slot = parameter(at, words, 0);
            if (table.is(slot, ObjectKind::Palette))
                dc.palette = table.select(slot);
            else
                skip = true;
            break;
        }
        case SelectClipRegion:
        case InvertRegion:
        case PaintRegion:
            // An earlier decision to skip, from the uses above, is kept.
            skip = skip || !table.is(parameter(at, words, 0), ObjectKind::Region);
            break;
        case FillRegion:
        case FrameRegion:
            // Parameter 0 must be a region and parameter 1 a brush.
            skip = skip || !table.is(parameter(at, words, 0), ObjectKind::Region) ||
                   !table.is(parameter(at, words, 1), ObjectKind::Brush);
            break;
        case SaveDC:
            // The whole metafile is refused rather than this record dropped: with 256 states
            // already saved, the next SaveDC fails.
            if (int(saved.size()) >= deepestSavedState)
                return tooDeep();
            saved.push_back(dc);
            break;
        case RestoreDC: {
            const int level = parameter(at, words, 0);
            const std::size_t depth = saved.size();
            // A negative level pops that many states, up to the whole stack, and a positive one
            // returns to the state saved at that level, 1 being the first. Zero, or a level deeper
            // than the stack, restores nothing. Example with three saved: -1 keeps 2 and restores
            // saved[2]; 1 keeps 0 and restores saved[0].
            const std::size_t keep = level < 0 ? depth - std::min<std::size_t>(depth, -level)
                                     : level > 0 && std::size_t(level) <= depth ? level - 1
                                                                                : depth;
            if (keep < depth) {
                dc = saved[keep];
                saved.resize(keep);
            }
            break;
        }
        default:
            break;
        }
        if (skip)
            qToLittleEndian<quint16>(SetRelAbs, data + at + 4);
        // Stops when the record claims more than the bytes left. Comparing against the remaining
        // length divided by two keeps the offset from ever passing the end.
        if (qsizetype(words) > (bytes.size() - at) / 2)
            break;
        at += qsizetype(words) * 2;
    }
    return std::nullopt;
}

} // namespace wmf
