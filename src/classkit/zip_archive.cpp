// A zip archive built in memory with libzip: a growing buffer source is the
// archive, read back whole once libzip has closed it.
#include "classkit/zip_archive.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace divebomb {

namespace {

struct SourceFree {
  void operator()(zip_source_t* s) const { zip_source_free(s); }
};
using Source = std::unique_ptr<zip_source_t, SourceFree>;

[[noreturn]] void Fail(const std::string& what, zip_error_t* error) {
  const std::string message = what + ": " + zip_error_strerror(error);
  zip_error_fini(error);
  throw std::runtime_error(message);
}

// Adds the entries to the archive opened on the buffer and closes it; on a
// failure the archive is discarded and the error thrown.
void Fill(zip_t* za, const std::vector<ZipEntry>& entries) {
  for (const ZipEntry& e : entries) {
    zip_source_t* s = zip_source_buffer(za, e.data.data(), e.data.size(), 0);
    const zip_int64_t index = s ? zip_file_add(za, e.name.c_str(), s, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      if (s) zip_source_free(s);
      const std::string message = "cannot add " + e.name + " to the zip: " + zip_strerror(za);
      zip_discard(za);
      throw std::runtime_error(message);
    }
    zip_set_file_compression(za, zip_uint64_t(index), ZIP_CM_DEFLATE, 9);
  }
  if (zip_close(za) != 0) {
    const std::string message = std::string("cannot write the zip: ") + zip_strerror(za);
    zip_discard(za);
    throw std::runtime_error(message);
  }
}

}  // namespace

std::string ZipBytes(const std::vector<ZipEntry>& entries) {
  zip_error_t error;
  zip_error_init(&error);
  Source buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
  if (!buffer) Fail("cannot make the zip's buffer", &error);
  zip_source_keep(buffer.get());  // the archive's close would free it otherwise
  zip_t* za = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
  if (!za) {
    zip_source_free(buffer.get());  // the reference the archive did not take
    Fail("cannot open the zip", &error);
  }
  Fill(za, entries);
  zip_error_fini(&error);

  zip_stat_t st;
  if (zip_source_stat(buffer.get(), &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
      zip_source_open(buffer.get()) != 0)
    throw std::runtime_error("cannot read the zip back from memory");
  std::string bytes(size_t(st.size), '\0');
  const zip_int64_t n = zip_source_read(buffer.get(), bytes.data(), st.size);
  zip_source_close(buffer.get());
  if (n < 0 || zip_uint64_t(n) != st.size) throw std::runtime_error("cannot read the zip back from memory");
  return bytes;
}

}  // namespace divebomb
