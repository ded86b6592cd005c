/*
 * Packs and unpacks GZip data held in memory. Both decompressing calls share one inflate loop and
 * differ in what the size limit means: for a full read, passing it is an error, while for a prefix
 * read it is the normal end. On failure the output is emptied, so callers never see partial data.
 */
#include "engine/services/GZip.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kGzipWindow = 15 + 16;  // RFC 1952 wrapper, 32 KB window

// Inflates into out up to `limit` bytes. stopAtLimit: reaching the limit ends the
// read successfully, and a stream that ends early is fine.
bool Inflate(std::span<const uint8_t> data, std::vector<uint8_t>& out, size_t limit, bool stopAtLimit) {
    out.clear();
    if (data.size() < 2 || data[0] != 0x1f || data[1] != 0x8b) {
        Log::Error("GZip: the data is not a GZip stream");
        return false;
    }
    z_stream z{};
    if (inflateInit2(&z, kGzipWindow) != Z_OK) {
        Log::Error("GZip: zlib could not start");
        return false;
    }
    size_t inputDone = 0;
    bool ok = true;
    uint8_t chunk[16384];
    for (;;) {
        const size_t remaining = data.size() - inputDone;
        // zlib counts input in a uInt, so larger data is offered in pieces, and the pointer is set
        // afresh from inputDone on each pass.
        z.next_in = const_cast<Bytef*>(data.data() + inputDone);
        z.avail_in = uInt(std::min<size_t>(remaining, UINT_MAX));
        const uInt given = z.avail_in;
        z.next_out = chunk;
        z.avail_out = sizeof(chunk);
        int rc = inflate(&z, Z_NO_FLUSH);
        inputDone += given - z.avail_in;
        const size_t produced = sizeof(chunk) - z.avail_out;
        // The limit is tested before the chunk is appended, so out never grows past it. With a
        // prefix of 20000 bytes and full chunks, the first adds 16384 and the second only 3616.
        if (out.size() + produced > limit) {
            if (stopAtLimit) {
                out.insert(out.end(), chunk, chunk + (limit - out.size()));
                break;
            }
            Log::Errorf("GZip: the data unpacks to more than {} bytes", limit);
            ok = false;
            break;
        }
        out.insert(out.end(), chunk, chunk + produced);
        if (rc == Z_STREAM_END) {
            if (inputDone == data.size() || (stopAtLimit && out.size() == limit)) break;
            // Another member follows; anything else after the stream is damage.
            if (data.size() - inputDone < 2 || data[inputDone] != 0x1f || data[inputDone + 1] != 0x8b) {
                Log::Error("GZip: unexpected data after the end of the stream");
                ok = false;
                break;
            }
            // A reset readies the same zlib stream for the next member's header; bytes already in
            // out stay, which joins the members.
            inflateReset(&z);
            continue;
        }
        // No input left and nothing produced means the stream stopped before its end marker, so
        // another pass could not make progress.
        if (rc == Z_BUF_ERROR && z.avail_in == 0 && produced == 0) {
            if (stopAtLimit) break;
            Log::Error("GZip: the stream is truncated");
            ok = false;
            break;
        }
        // Z_BUF_ERROR alone is not fatal to zlib; the loop goes on with a fresh chunk and more
        // input.
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            Log::Errorf("GZip: the stream is damaged ({})", z.msg ? z.msg : "no detail");
            ok = false;
            break;
        }
    }
    inflateEnd(&z);
    if (!ok) out.clear();
    return ok;
}

}  // namespace

std::vector<uint8_t> GZip::Compress(std::span<const uint8_t> data) {
    z_stream z{};
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size, so a single deflate call with Z_FINISH can complete
    // the stream.
    std::vector<uint8_t> out(deflateBound(&z, uLong(data.size())));
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = uInt(data.size());
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

bool GZip::Decompress(std::span<const uint8_t> data, std::vector<uint8_t>& out, size_t maxOutput) {
    return Inflate(data, out, maxOutput, false);
}

bool GZip::DecompressPrefix(std::span<const uint8_t> data, size_t length, std::vector<uint8_t>& out) {
    return Inflate(data, out, length, true);
}

}  // namespace engine
