# Sourced by the tests: a scratch folder with a home of its own for the player, and
# as_player COMMAND..., which runs COMMAND as that player from /, with a clean environment.
work=$(mktemp -d)
chmod 755 "$work"
mkdir "$work/home"
if [ "$(id -u)" -eq 0 ]; then
	chown nobody:nogroup "$work/home"
	player="setpriv --reuid=nobody --regid=nogroup --clear-groups --"
else
	player=""
fi

as_player() {
	(cd / && $player env -i PATH=/usr/games:/usr/bin:/bin HOME="$work/home" \
		SDL_AUDIODRIVER=dummy ${DISPLAY:+DISPLAY="$DISPLAY"} "$@")
}

fail() {
	echo "FAIL: $*"
	exit 1
}
