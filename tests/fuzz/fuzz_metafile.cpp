// Windows metafiles as the picture loader renders them.

#include "FuzzChecks.h"

#include "iconfile/MetafileHeader.h"
#include "iconfile/MetafileRenderer.h"

using namespace fuzzchecks;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ensureApplication();
    const auto rendered = renderMetafile(bytesOf(data, size), Colour::fromRgb(18, 52, 86));
    // requireResult checks the picture or the error against a largest size of
    // wmf::largestPlaceableSide on each side.
    requireResult(rendered, QSize(wmf::largestPlaceableSide, wmf::largestPlaceableSide));
    return 0;
}
