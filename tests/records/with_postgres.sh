#!/usr/bin/env bash
# Usage: with_postgres.sh COMMAND [ARGUMENT...]
#
# Starts a PostgreSQL server of its own for the records tests and runs the
# command against it: a new cluster in a temporary folder, listening only on
# a free loopback port, run by an unprivileged user (the server refuses to
# run as root, and CI runs as root). A role with a password and a database
# it owns are created; the command gets them as
#   OVERPIN_TEST_POSTGRES_URL=postgresql://ROLE@127.0.0.1:PORT/DATABASE
#   PGPASSWORD=...   (the only place the password is given)
# The server is stopped and the folder removed however the command ends.
# Exits 77 (a skip to CTest) when the server's programs are not installed.
set -euo pipefail

bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
  echo "with_postgres.sh: no PostgreSQL server in /usr/lib/postgresql/*/bin;" \
    "install the postgresql package (scripts/install-deps.sh) to run these tests" >&2
  exit 77
fi

as_server=()
if [ "$(id -u)" -eq 0 ]; then
  as_server=(runuser -u nobody --)
fi

folder=$(mktemp -d "${TMPDIR:-/tmp}/overpin-postgres.XXXXXX")
data="$folder/data"
stop() {
  if [ -f "$data/postmaster.pid" ]; then
    # A test that failed while the server was frozen must not leave it so.
    [ -x "$folder/server-control" ] && "$folder/server-control" CONT >/dev/null 2>&1 || true
    "${as_server[@]}" "$bin/pg_ctl" -D "$data" -m fast -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$folder"
}
trap stop EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
chmod 700 "$folder"
[ ${#as_server[@]} -eq 0 ] || chown nobody "$folder"

# Local connections over the folder's socket are trusted (only this user
# can reach it); TCP connections, which the tests use, need the password.
"${as_server[@]}" "$bin/initdb" -D "$data" -U postgres --auth-local=trust \
  --auth-host=scram-sha-256 --no-sync -E UTF8 --locale=C >"$folder/initdb.log" 2>&1 || {
  cat "$folder/initdb.log" >&2
  exit 1
}

# A port nothing listens on; another program may take it before the server
# does, so starting is tried on a few.
started=
for _ in 1 2 3 4 5; do
  port=$((20000 + RANDOM % 40000))
  if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
    continue
  fi
  # The server is never killed by the tests, so its own fsync is not under
  # test; without it the thousands of small commits run much faster.
  if "${as_server[@]}" "$bin/pg_ctl" -D "$data" -l "$folder/server.log" -w -t 60 \
    -o "-c listen_addresses=127.0.0.1 -p $port -k $folder -c fsync=off" start >/dev/null; then
    started=yes
    break
  fi
done
if [ -z "$started" ]; then
  echo "with_postgres.sh: the server did not start:" >&2
  cat "$folder/server.log" >&2
  exit 1
fi

# The tests freeze the server as a hung machine would (STOP, CONT) and
# crash it (crash: killed at once, then started again on the same port)
# through this script, given them as OVERPIN_TEST_POSTGRES_CONTROL.
control="$folder/server-control"
cat >"$control" <<EOF
#!/usr/bin/env bash
set -euo pipefail
postmaster=\$(head -n 1 "$data/postmaster.pid")
case "\$1" in
  STOP | CONT)
    # The postmaster and every server process it started.
    children=\$(awk -v parent="\$postmaster" '\$4 == parent { print \$1 }' /proc/[0-9]*/stat 2>/dev/null || true)
    kill -s "\$1" "\$postmaster" \$children
    ;;
  crash)
    ${as_server[*]} "$bin/pg_ctl" -D "$data" -m immediate -w stop >/dev/null
    ${as_server[*]} "$bin/pg_ctl" -D "$data" -l "$folder/server.log" -w -t 60 \\
      -o "-c listen_addresses=127.0.0.1 -p $port -k $folder -c fsync=off" start >/dev/null
    ;;
  *)
    echo "usage: server-control STOP|CONT|crash" >&2
    exit 2
    ;;
esac
EOF
chmod 755 "$control"
export OVERPIN_TEST_POSTGRES_CONTROL="$control"

role=overpin_test
password=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
# The password goes to the server on standard input, never on a command line.
printf "CREATE ROLE %s LOGIN CREATEDB PASSWORD '%s';\nCREATE DATABASE %s OWNER %s;\n" \
  "$role" "$password" "$role" "$role" |
  "${as_server[@]}" "$bin/psql" -X -q -v ON_ERROR_STOP=1 -h "$folder" -p "$port" -U postgres \
    -d postgres >/dev/null

export OVERPIN_TEST_POSTGRES_URL="postgresql://$role@127.0.0.1:$port/$role"
export PGPASSWORD="$password"
status=0
"$@" || status=$?
exit "$status"
