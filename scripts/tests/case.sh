# What a script test starts with (sourced): the tree's root, a scratch folder removed as the test
# ends, and fail, which says a failure and goes on; the test exits with $fails.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fails=0
fail() {
  echo "FAIL: $*"
  fails=1
}
