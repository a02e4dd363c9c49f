/*
 * Lists the named decoders that the picture tests run every picture through. Each entry's function
 * takes the file path and the same bytes and uses whichever its decoder needs. result folds each
 * decoder's optional image and error text into one Decoded with an empty error on success.
 * everyDecodePath adds four upright-file scales and the 320 x 240 covering decode to what
 * decodePaths gives.
 */
#include "DecodePaths.h"

#include "picture/JpegCodec.h"

#include <optional>
#include <utility>

namespace picturetest {
namespace {
Decoded result(std::optional<picture::Image> image, const QString& error)
{
    // A failure without a message becomes "?", so a caller that tests the error for emptiness
    // still sees the failure.
    if (!image)
        return {error.isEmpty() ? QStringLiteral("?") : error, {}};
    return {QString(), std::move(*image)};
}

Decoded result(std::optional<picture::DecodedJpeg> decoded, const QString& error)
{
    // Moves the image out of a DecodedJpeg and leaves the rest of it behind, so both decoder kinds
    // meet the same check.
    return result(decoded ? std::optional<picture::Image>(std::move(decoded->picture)) : std::nullopt,
                  error);
}
}  // namespace

std::vector<DecodePath> decodePaths()
{
    return {
        {"bytes, full size", [](const QString&, const QByteArray& bytes) {
             QString error;
             return result(picture::DecodeJpeg(bytes, 1, &error), error);
         }},
        {"bytes, 1/8", [](const QString&, const QByteArray& bytes) {
             QString error;
             return result(picture::DecodeJpeg(bytes, 8, &error), error);
         }},
        {"file, 1/8", [](const QString& path, const QByteArray&) {
             QString error;
             return result(picture::DecodeJpegFile(path, 8, &error), error);
         }},
        {"bytes for a box", [](const QString&, const QByteArray& bytes) {
             QString error;
             return result(picture::DecodeForBox(bytes, {120, 90}, false, &error), error);
         }},
        {"file for a box, grey", [](const QString& path, const QByteArray&) {
             QString error;
             picture::DecodedJpeg out;
             // This decoder reports through its bool and fills `out`; on false, an empty optional
             // carries its error.
             if (!picture::DecodeFileForBox(path, {120, 90}, true, out, &error))
                 return result(std::optional<picture::Image>(), error);
             return result(std::move(out.picture), error);
         }},
    };
}

std::vector<DecodePath> everyDecodePath()
{
    std::vector<DecodePath> paths = decodePaths();
    const struct {
        const char* name;
        int denominator;
    } scales[] = {{"upright file, full size", 1}, {"upright file, 1/2", 2},
                  {"upright file, 1/4", 4}, {"upright file, 1/8", 8}};
    for (const auto& scale : scales)
        paths.push_back({scale.name, [denominator = scale.denominator](const QString& path,
                                                                       const QByteArray&) {
                             QString error;
                             return result(picture::DecodeUprightJpegFile(path, denominator, &error),
                                           error);
                         }});
    paths.push_back({"upright file covering 320 x 240 (the preview)", [](const QString& path,
                                                                          const QByteArray&) {
                         QString error;
                         return result(picture::DecodeUprightJpegFileCovering(path, {320, 240}, &error),
                                       error);
                     }});
    return paths;
}

}  // namespace picturetest
