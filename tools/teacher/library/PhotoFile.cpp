#include "tools/teacher/library/PhotoFile.h"

#include "core/Utf8Path.h"
#include "jpegkit/JpegWriter.h"
#include "tools/teacher/library/FileAccess.h"
#include "tools/teacher/library/LibraryPhoto.h"
#include "tools/teacher/library/OutputSize.h"

#include <QByteArray>
#include <QColorSpace>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <atomic>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <variant>
#include <vector>

namespace {

QString QtPath(const std::filesystem::path& path) { return QString::fromStdString(Utf8FromPath(path)); }

bool TurnedAQuarter(const QImageReader& reader) {
  return reader.transformation() & QImageIOHandler::TransformationRotate90;
}

TSize Swapped(TSize size) { return {size.Height, size.Width}; }

std::string ReaderError(const QImageReader& reader) {
  switch (reader.error()) {
  case QImageReader::FileNotFoundError:
  case QImageReader::DeviceError: return "soubor nelze otevřít";
  case QImageReader::UnsupportedFormatError: return "neznámý formát";
  case QImageReader::InvalidDataError: return "poškozená data";
  default: return reader.errorString().toStdString();
  }
}

// Qt's image readers tell of damaged data (a photo that breaks off, say) only as a logged
// warning and hand back what they could decode; this catches those warnings while one
// photo is read, so a half-grey picture is reported instead of written. Each thread watches
// its own reading, so a window's worker threads may read photos side by side; the handler
// stays installed while any of them reads.
class TDamageWatch {
public:
  TDamageWatch() : Outer(Current) {
    const std::lock_guard lock(Installation);
    if (Watches++ == 0)
      Previous = qInstallMessageHandler(Catch);
    Current = this;
  }
  ~TDamageWatch() {
    Current = Outer;
    const std::lock_guard lock(Installation);
    if (--Watches == 0)
      qInstallMessageHandler(Previous);
  }
  TDamageWatch(const TDamageWatch&) = delete;
  TDamageWatch& operator=(const TDamageWatch&) = delete;

  const std::string& FirstWarning() const { return Warning; }

private:
  static void Catch(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool fromAReader = context.category && std::string_view(context.category).starts_with("qt.gui.imageio");
    if (Current && type == QtWarningMsg && fromAReader) {
      if (Current->Warning.empty())
        Current->Warning = message.toStdString();
      return;
    }
    if (const QtMessageHandler previous = Previous.load())
      previous(type, context, message);
    else
      qt_message_output(type, context, message);
  }

  static thread_local inline TDamageWatch* Current = nullptr;
  static inline std::mutex Installation;
  static inline int Watches = 0;
  static inline std::atomic<QtMessageHandler> Previous = nullptr;
  TDamageWatch* Outer;
  std::string Warning;
};

// Baseline RGB with no transparency and the colours as an sRGB screen shows them: the
// programs decode the bytes as they are and know no colour profiles.
QImage ForScreen(QImage image) {
  if (image.colorSpace().isValid() && image.colorSpace() != QColorSpace(QColorSpace::SRgb))
    image.convertToColorSpace(QColorSpace::SRgb);
  if (image.hasAlphaChannel()) {
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, image);
    painter.end();
    image = opaque;
  }
  return image.convertToFormat(QImage::Format_RGB888);
}

std::vector<std::uint8_t> PackedRows(const QImage& rgb) {
  const auto rowBytes = static_cast<std::size_t>(rgb.width()) * 3;
  std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(rgb.height()));
  for (int y = 0; y < rgb.height(); ++y)
    std::memcpy(&pixels[rowBytes * static_cast<std::size_t>(y)], rgb.constScanLine(y), rowBytes);
  return pixels;
}

TPhotoHeader HeaderOf(QImageReader& reader) {
  reader.setAutoTransform(true);
  const QSize stored = reader.size();
  if (!reader.canRead() || !stored.isValid() || stored.isEmpty())
    return {false, ReaderError(reader), {}, false};
  const bool turned = TurnedAQuarter(reader);
  const TSize size{stored.width(), stored.height()};
  return {true, "", turned ? Swapped(size) : size, turned};
}

struct TScaledPhoto {
  QImage Image; // upright, at about Output.Scaled
  TOutputSize Output;
};

// Why the path is not to be opened as a photo (a pipe could block the reader for ever), or empty.
std::string NotARegularFile(const std::filesystem::path& path) {
  const TEntry entry = LookAt(path);
  switch (entry.Kind) {
  case TEntryKind::Regular: return {};
  case TEntryKind::Folder: return "je to složka";
  case TEntryKind::Special: return "není to obyčejný soubor (roura nebo zařízení)";
  case TEntryKind::Missing: return "soubor neexistuje";
  case TEntryKind::DanglingLink:
  case TEntryKind::LinkLoop: return "odkaz nevede k souboru";
  case TEntryKind::NoAccess: return "soubor nelze otevřít";
  case TEntryKind::Unknown: break;
  }
  return "soubor nelze otevřít (" + entry.Error.message() + ")";
}

// The upright photo at the size its slot's picture is cut from, or what went wrong.
std::variant<TScaledPhoto, std::string> ReadScaled(const std::filesystem::path& source, int slot) {
  if (std::string refusal = NotARegularFile(source); !refusal.empty())
    return refusal;
  if (const TLibraryFormat format = LibraryFormatOf(source); format != TLibraryFormat::None) {
    TLibraryPhoto photo = ReadLibraryPhoto(source, format);
    if (photo.Upright.isNull())
      return photo.Error;
    const TOutputSize output = OutputSizeFor(slot, {photo.Upright.width(), photo.Upright.height()});
    return TScaledPhoto{photo.Upright.scaled(output.Scaled.Width, output.Scaled.Height, Qt::IgnoreAspectRatio,
                                             Qt::SmoothTransformation),
                        output};
  }
  QImageReader reader(QtPath(source));
  const TPhotoHeader header = HeaderOf(reader);
  if (!header.Readable)
    return header.Error;
  const TOutputSize output = OutputSizeFor(slot, header.Upright);
  // The reader scales before it turns the picture, and reads a JPEG at a reduced scale.
  const TSize storedScaled = header.Turned ? Swapped(output.Scaled) : output.Scaled;
  reader.setScaledSize(QSize(storedScaled.Width, storedScaled.Height));
  const TDamageWatch damage;
  QImage image = reader.read();
  if (image.isNull())
    return ReaderError(reader);
  if (!damage.FirstWarning().empty())
    return "poškozená nebo neúplná data: " + damage.FirstWarning();
  return TScaledPhoto{image, output};
}

} // namespace

TPhotoHeader ReadPhotoHeader(const std::filesystem::path& path) {
  if (std::string refusal = NotARegularFile(path); !refusal.empty())
    return {false, std::move(refusal), {}, false};
  // These libraries tell the upright size reliably only by decoding; a class's few such
  // photos are decoded twice (here and when converted) rather than guessed at.
  if (const TLibraryFormat format = LibraryFormatOf(path); format != TLibraryFormat::None) {
    const TLibraryPhoto photo = ReadLibraryPhoto(path, format);
    if (photo.Upright.isNull())
      return {false, photo.Error, {}, false};
    return {true, "", {photo.Upright.width(), photo.Upright.height()}, false};
  }
  QImageReader reader(QtPath(path));
  return HeaderOf(reader);
}

TPreparedPhoto PreparePhoto(const std::filesystem::path& source, int slot) {
  std::variant<TScaledPhoto, std::string> read = ReadScaled(source, slot);
  if (const std::string* failure = std::get_if<std::string>(&read))
    return {{}, *failure};
  auto [image, output] = std::get<TScaledPhoto>(std::move(read));
  if (image.width() != output.Scaled.Width || image.height() != output.Scaled.Height)
    image = image.scaled(output.Scaled.Width, output.Scaled.Height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (output.Cropped)
    image = image.copy(output.Cut.Left, output.Cut.Top, output.Cut.Width, output.Cut.Height);

  const QImage rgb = ForScreen(image);
  try {
    return {EncodeJpeg(PackedRows(rgb).data(), rgb.width(), rgb.height(), OutputQuality), {}};
  } catch (const std::exception& failure) {
    return {{}, failure.what()};
  }
}
