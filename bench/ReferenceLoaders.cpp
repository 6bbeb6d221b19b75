/*
 * Prepares a picture file for painting in a box, in three ways that differ in how much they
 * decode. All three take the target rectangle from DrawnIn, so they agree on where the picture
 * lands. The two Qt ways end in FromPixmap and hand over a pixmap, while the floor drives libjpeg
 * itself and hands over an image. Position is in the box's coordinates and Source in those of the
 * prepared pixels.
 */
#include "bench/ReferenceLoaders.h"

#include "core/DisplayGeometry.h"

#include <QImageReader>

#include <cstdio> // jpeglib.h needs FILE declared first
#include <jpeglib.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

TRect DrawnIn(const TControlRow& box, QSize picture) {
  return DrawnRect({picture.width(), picture.height()}, {box.Width, box.Height}, box.Mode, box.Centred);
}

QRect ToQRect(const TRect& rect) { return {rect.Left, rect.Top, rect.Width, rect.Height}; }

// The part of a plain picture that lands inside its box, in the picture's own pixels.
QRect VisiblePart(const TRect& drawn, const TControlRow& box) {
  // A 400x300 picture drawn at (-100, 0) in a 200x150 box overlaps it at (0, 0, 200, 150); moved
  // by +100 that is columns 100 to 299 and rows 0 to 149 of the picture.
  return ToQRect(drawn).intersected(QRect(0, 0, box.Width, box.Height)).translated(-drawn.Left, -drawn.Top);
}

TPreparedPicture FromPixmap(QImage image, QPoint position) {
  // A null image is how Qt reports a failed read.
  if (image.isNull())
    throw std::runtime_error("Qt cannot read the picture");
  TPreparedPicture prepared{QPixmap::fromImage(std::move(image)), {}, {}, position};
  prepared.Source = prepared.Pixmap.rect();
  return prepared;
}

struct TFileBytes {
  std::unique_ptr<unsigned char[]> Data;
  std::size_t Size = 0;
};

// The whole file in one read, into memory nobody writes before it.
TFileBytes ReadAll(const std::string& path) {
  // Closes the file on every way out, the throws included.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  struct stat status {};
  if (!file || fstat(fileno(file.get()), &status) != 0)
    throw std::runtime_error("cannot open " + path);
  TFileBytes bytes{std::make_unique_for_overwrite<unsigned char[]>(static_cast<std::size_t>(status.st_size)),
                   static_cast<std::size_t>(status.st_size)};
  if (std::fread(bytes.Data.get(), 1, bytes.Size, file.get()) != bytes.Size)
    throw std::runtime_error("cannot read " + path);
  return bytes;
}

// Rows go straight into the image, as many per call as libjpeg will give.
void ReadRows(jpeg_decompress_struct& info, QImage& image, int rows) {
  std::vector<JSAMPROW> rowPointers(static_cast<std::size_t>(rows));
  for (int y = 0; y < rows; ++y)
    rowPointers[static_cast<std::size_t>(y)] = image.scanLine(y);
  for (int done = 0; done < rows;) {
    const JDIMENSION remaining = static_cast<JDIMENSION>(rows - done);
    // A call may give fewer rows than asked for, hence the loop. Reading goes on from the
    // decoder's current row, so after a skip the image's row 0 is the first visible one.
    done += static_cast<int>(jpeg_read_scanlines(&info, rowPointers.data() + done, remaining));
  }
}

// The smallest DCT scale whose output covers the drawn size.
void ChooseCoveringScale(jpeg_decompress_struct& info, const TRect& drawn) {
  // For 4000x3000 drawn at 1200x900, 1/8 gives 500x375, 2/8 gives 1000x750 and 3/8 gives
  // 1500x1125, which covers it. When the picture is enlarged none may cover, and the loop leaves
  // 8/8, the full size.
  info.scale_denom = 8;
  for (unsigned numerator = 1; numerator <= 8; ++numerator) {
    info.scale_num = numerator;
    jpeg_calc_output_dimensions(&info);
    if (static_cast<int>(info.output_width) >= drawn.Width && static_cast<int>(info.output_height) >= drawn.Height)
      return;
  }
}

} // namespace

TPreparedPicture LoadFairQt(const std::string& path, const TControlRow& box) {
  QImageReader reader(QString::fromStdString(path));
  const QSize picture = reader.size();
  if (!picture.isValid())
    throw std::runtime_error("Qt cannot read " + path);
  const TRect drawn = DrawnIn(box, picture);
  if (box.Mode == TDisplayMode::Plain) {
    const QRect visible = VisiblePart(drawn, box);
    if (visible != QRect(QPoint(0, 0), picture))
      reader.setClipRect(visible);
    // Adding the drawn offset turns picture coordinates back into box ones: column 100 drawn from
    // -100 lands at 0.
    return FromPixmap(reader.read(), visible.topLeft() + QPoint(drawn.Left, drawn.Top));
  }
  // Set before read, so a format that can decode at a reduced size gets the chance to.
  if (QSize(drawn.Width, drawn.Height) != picture)
    reader.setScaledSize({drawn.Width, drawn.Height});
  return FromPixmap(reader.read(), {drawn.Left, drawn.Top});
}

TPreparedPicture LoadNaiveQt(const std::string& path, const TControlRow& box) {
  QImage image;
  if (!image.load(QString::fromStdString(path))) {
    const QSize size = QImageReader(QString::fromStdString(path)).size();
    // Four bytes a pixel, in floating point so that the product cannot overflow an int. Under a
    // limit of 128 MB, 8000x6000 needs 192,000,000 bytes against 134,217,728 and is over.
    const bool overLimit = 4.0 * size.width() * size.height() > QImageReader::allocationLimit() * 1048576.0;
    const std::string limit = std::to_string(QImageReader::allocationLimit());
    throw std::runtime_error("Qt cannot load " + path +
                             (overLimit ? " (larger than its limit of " + limit + " MB)" : ""));
  }
  const TRect drawn = DrawnIn(box, image.size());
  if (QSize(drawn.Width, drawn.Height) != image.size())
    image = image.scaled(drawn.Width, drawn.Height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // The whole picture becomes the pixmap, even the parts that fall outside the box.
  return FromPixmap(std::move(image), {drawn.Left, drawn.Top});
}

TPreparedPicture LoadFloor(const std::string& path, const TControlRow& box) {
  // Must stay alive until decoding ends, since jpeg_mem_src keeps a pointer to the bytes and does
  // not copy them.
  const TFileBytes bytes = ReadAll(path);
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors); // the floor only ever sees valid pictures
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.Data.get(), static_cast<unsigned long>(bytes.Size));
  jpeg_read_header(&info, TRUE);
  // Has to follow jpeg_read_header, which resets the output colour space to its default, and
  // precede the start of decoding.
  info.out_color_space = JCS_EXT_BGRX; // the byte order of QImage::Format_RGB32
  const TRect drawn = DrawnIn(box, {static_cast<int>(info.image_width), static_cast<int>(info.image_height)});
  TPreparedPicture prepared;

  if (box.Mode == TDisplayMode::Plain) {
    const QRect visible = VisiblePart(drawn, box);
    // Nothing lands in the box, so the null picture returned paints nothing.
    if (visible.isEmpty()) {
      jpeg_destroy_decompress(&info);
      return prepared;
    }
    jpeg_start_decompress(&info);
    // One column more than shown keeps the edge's upsampling that of a full decode.
    JDIMENSION left = static_cast<JDIMENSION>(visible.left());
    const int columnsRight = static_cast<int>(info.image_width) - visible.left();
    JDIMENSION width = static_cast<JDIMENSION>(std::min(visible.width() + 1, columnsRight));
    // Moves left down to a block boundary, widens width to match and updates output_width, so the
    // image can be allocated only after this call.
    jpeg_crop_scanline(&info, &left, &width);
    if (visible.top() > 0)
      jpeg_skip_scanlines(&info, static_cast<JDIMENSION>(visible.top()));
    prepared.Image = QImage(static_cast<int>(info.output_width), visible.height(), QImage::Format_RGB32);
    ReadRows(info, prepared.Image, visible.height());
    // Leaves out the extra columns: with 16-pixel blocks a left of 100 becomes 96, and the visible
    // part starts at column 4 of the image.
    prepared.Source = QRect(visible.left() - static_cast<int>(left), 0, visible.width(), visible.height());
    prepared.Position = visible.topLeft() + QPoint(drawn.Left, drawn.Top);
  } else {
    ChooseCoveringScale(info, drawn);
    jpeg_start_decompress(&info);
    QImage decoded(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB32);
    ReadRows(info, decoded, decoded.height());
    // The chosen scale rarely hits the drawn size exactly; 1500x1125 still has to be smoothed down
    // to 1200x900.
    prepared.Image = decoded.size() == QSize(drawn.Width, drawn.Height)
                         ? std::move(decoded)
                         : decoded.scaled(drawn.Width, drawn.Height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    prepared.Source = prepared.Image.rect();
    prepared.Position = {drawn.Left, drawn.Top};
  }
  // jpeg_finish_decompress would raise an error here when rows are left unread.
  jpeg_abort_decompress(&info); // stops at the last row needed; nothing after it is read
  jpeg_destroy_decompress(&info);
  return prepared;
}
