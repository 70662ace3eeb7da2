# What the fuzz scripts share (sourced by them): building the targets, and the
# libFuzzer options of each target (the longest input, the time one may take).

# fuzz_build BUILD_DIR TARGET...: the fuzz targets, built with clang.
fuzz_build() {
  local build=$1
  shift
  CXX=clang++ cmake -S . -B "$build" -G Ninja -DDIVEBOMB_FUZZ=ON -DDIVEBOMB_WINDOW=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --target "${@/%/_fuzz}"
}

fuzz_options() {
  case "$1" in
    pcx) echo "-max_len=70000 -timeout=10 -rss_limit_mb=2048" ;;
    sprite) echo "-max_len=100000 -timeout=10 -rss_limit_mb=2048" ;;
    keys) echo "-max_len=256 -timeout=30 -rss_limit_mb=2048" ;;
    *) echo "unknown fuzz target '$1'" >&2; return 1 ;;
  esac
}
