# Sourced by the scripts CI runs. volaro_stage NAME COMMAND... runs the
# command and, when VOLARO_STAGE_LOG names a file, adds the line
# "NAME<TAB>SECONDS<TAB>STATUS" to it, passed or failed, so .ci/run can tell
# where the time went.
volaro_stage() {
  local name="$1" start=$SECONDS status=0
  shift
  "$@" || status=$?
  if [ -n "${VOLARO_STAGE_LOG:-}" ]; then
    printf '%s\t%d\t%d\n' "$name" $((SECONDS - start)) "$status" >>"$VOLARO_STAGE_LOG"
  fi
  return "$status"
}
