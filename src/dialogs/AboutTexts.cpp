/*
 * Fills AboutTexts from the build's title and version constants and from the two library versions
 * handed in, which the caller reads at run time.
 */
#include "dialogs/AboutTexts.h"

#include "Version.h"
#include "platform/Messages.h"

AboutTexts aboutTexts(const QString& imageLibraryVersion, const QString& toolkitVersion) {
    AboutTexts texts;
    texts.caption = QStringLiteral("About ") + applicationTitle;
    // Each chained arg fills the lowest remaining marker, so a title with major 1, minor 2 and
    // patch 3 reads "<title> 1.2.3".
    texts.title = QStringLiteral("%1 %2.%3.%4")
                      .arg(applicationTitle)
                      .arg(versionMajor)
                      .arg(versionMinor)
                      .arg(versionPatch);
    texts.disclaimer =
        QStringLiteral("No responsabilities will be taken for direct or indirect damages due to "
                       "the use or improper use of the program");
    // The licence sentence names the version of the licence, not of the library; the library's
    // own version is the one loaded at run time.
    texts.description =
        QStringLiteral("This software uses the FreeImage open source image library. See "
                       "https://freeimage.sourceforge.io for details. FreeImage is used under "
                       "the FIPL, version 1.0.\n\nFreeImage version in use: %1")
            .arg(imageLibraryVersion);
    // The toolkit's version is also the one passed in, not a constant from the build.
    texts.toolkit = QStringLiteral("Built with Qt, version in use: %1. Qt is used under the GNU "
                                   "Lesser General Public License, version 3.")
                        .arg(toolkitVersion);
    return texts;
}
