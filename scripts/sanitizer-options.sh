# Sets the options the sanitizer build's tests run with; test.sh sources this file (bash).
# The embedded browser's web engine is a library built without the sanitizer; what it reports is
# suppressed in tests/sanitizer/webengine.supp. Its deletes through a base of another size cannot
# be told apart by library, so that one check is off.
# The sanitizer splits its options at spaces, commas and colons, all of which a checkout's path may
# hold, and takes a value in quotes whole; it knows no escapes, so a path holding a double quote
# goes in single quotes.
suppressions="$(CDPATH= cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)/tests/sanitizer/webengine.supp"
case $suppressions in
  *\"*\'* | *\'*\"*)
    echo "The sanitizer cannot be given a path that holds both kinds of quote: $suppressions" >&2
    return 1 ;;
  *\"*) suppressions="'$suppressions'" ;;
  *) suppressions="\"$suppressions\"" ;;
esac
export ASAN_OPTIONS="detect_leaks=0:new_delete_type_mismatch=0:suppressions=$suppressions"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
unset suppressions
