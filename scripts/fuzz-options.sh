# The libFuzzer options of each target (sourced by the fuzz scripts): the
# longest input and the time one input may take.
fuzz_options() {
  case "$1" in
    pcx) echo "-max_len=70000 -timeout=10 -rss_limit_mb=2048" ;;
    sprite) echo "-max_len=100000 -timeout=10 -rss_limit_mb=2048" ;;
    keys) echo "-max_len=256 -timeout=30 -rss_limit_mb=2048" ;;
    *) echo "unknown fuzz target '$1'" >&2; return 1 ;;
  esac
}
