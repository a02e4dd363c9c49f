#pragma once
// The thumbnailer options file "thumbnailer/ztoptions.cfg" (section "[ZEMBAQPXTHUMBNAILER]"):
// what the external thumbnailer is told to make. SDIR, PDIR, TIME and ACTI are written for the
// thumbnailer only and never read back; DDIR comes back as the thumbnail directory name. Size,
// quality and colour that are no number stop the read with the conversion error. Read errors
// are not reported: such a file counts as one that cannot be opened.
#include "options/OptionFile.h"

namespace options {

inline constexpr char kThumbnailerOptionsSection[] = "[ZEMBAQPXTHUMBNAILER]";

// "0" put in front until the text has at least three characters.
QString ZeroPad3(const QString& text);

// The text without one trailing separator. "\" counts as one too, so a file written on a
// system with backslash paths loads the same.
QString StripTrailingBackslash(const QString& text);

// SDIR PDIR DDIR WIDT HEIG COMP COLO GREY TIME ACTI. DDIR is written from
// DestinationPaths::ThumbnailSubDir as it stands; read back, one separator less, it becomes
// both that string and the thumbnail directory name.
std::span<const KeyRule> thumbnailerOptionKeys();

LoadResult loadThumbnailerOptionsFile(const QString& path, TThumbnailerOptions& options,
                                      options::DestinationPaths& paths,
                                      const AppliedHook& applied = {});

// Writes DDIR as the directory name + "/" and, once the file could be created, keeps that in
// `paths.ThumbnailSubDir`; a file that cannot be created leaves `paths` unchanged.
WriteOutcome saveThumbnailerOptionsFile(const QString& path, const TThumbnailerOptions& options,
                                        options::DestinationPaths& paths);

}  // namespace options
