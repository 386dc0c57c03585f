# Sourced by the measuring scripts: a PulseAudio server of their own, as a desktop has one,
# playing into a null sink (no sound card needed) whose monitor can be recorded.
#   start_sound_server FOLDER   exports PULSE_SERVER and SDL_AUDIODRIVER, sets sound_server_pid
#   stop_sound_server
# Installed by: bash scripts/setup.sh pulseaudio pulseaudio-utils
start_sound_server() {
  local folder="$1"
  mkdir -p "$folder"
  cat >"$folder/server.pa" <<CONFIG
load-module module-null-sink sink_name=null rate=44100
set-default-sink null
load-module module-native-protocol-unix auth-anonymous=1 socket=$folder/native
CONFIG
  # Its own runtime and home folders: nothing of a desktop's own server is touched. As
  # root it warns that it is not meant to run so, and runs (--system would need a user).
  HOME="$folder" XDG_RUNTIME_DIR="$folder" PULSE_RUNTIME_PATH="$folder" \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit -F "$folder/server.pa" \
    >"$folder/server.log" 2>&1 &
  sound_server_pid=$!
  export PULSE_SERVER="unix:$folder/native" SDL_AUDIODRIVER=pulseaudio
  # Clients need a home of their own too: no cookie, no autospawn of another server.
  export PULSE_COOKIE="$folder/cookie"
  for _ in $(seq 100); do pactl info >/dev/null 2>&1 && return 0; sleep 0.05; done
  echo "the sound server did not start: $(tail -1 "$folder/server.log")" >&2
  return 1
}

stop_sound_server() {
  [ -n "${sound_server_pid:-}" ] && kill "$sound_server_pid" 2>/dev/null && wait "$sound_server_pid" 2>/dev/null
  sound_server_pid=""
}
